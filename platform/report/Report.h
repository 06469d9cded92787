#pragma once

#include "platform/db/Statement.h"

#include <QPageLayout>
#include <QString>

#include <memory>

class QPrinter;

namespace qe::report {

// A report object: a template, the values of its named text fields and the one statement whose
// rows it shows. A printing window makes one for each print and hands it to a new preview:
//
//     qe::report::Report report;
//     report.load(reportsPath + "/Warehouse/WPurOut/RptWPurOut.dnr");
//     report.setStatement({sql, {first, last}});
//     (new qe::report::FrmReports)->Preview(std::move(report), 1);
//
// The steps of a print run inside reportSteps (ReportSteps.h), so any failure among them ends
// in the one message of a failed report.
class Report {
public:
    Report();
    ~Report();
    Report(Report &&) noexcept;
    Report &operator=(Report &&) noexcept;

    // Reads a template file; the path may be written with either separator. Throws
    // ReportError when the file is missing or is not a template, naming the fault and its line.
    void load(const QString &path);
    // Sets the text of every named text field of that name; throws ReportError when the
    // template has none.
    void setTextField(const QString &name, const QString &value);
    // The statement whose rows the report shows, with its bound values. Without one the
    // template's own statement runs; without that, the report has no rows and its fields
    // show empty (the bare form).
    void setStatement(db::Statement statement);
    // The file an image of the template shows in place of the one it names: a picture the
    // print left for this report alone.
    void setImageFile(const QString &named, const QString &file);

    // Runs the statement on the thread's connection and lays its rows out on pages. Throws
    // ReportError when a field, sum or group of the template names a column that the result
    // does not carry, and DbError when the statement fails.
    void run();
    // The number of pages (the report runs first when it has not run).
    int pageCount();
    // The template's paper, orientation and margins.
    QPageLayout pageLayout() const;

    // Paints the pages on a printer, as its page layout is set; throws ReportError when it
    // cannot be painted on. The report runs first when it has not run.
    void print(QPrinter &printer);
    // Writes the pages to a PDF file in the template's page layout; throws ReportError when
    // the file cannot be written. The report runs first when it has not run.
    void exportPdf(const QString &path);

private:
    struct Data;
    std::unique_ptr<Data> d;
};

} // namespace qe::report
