#pragma once

#include "Report.h"

#include <QPrinter>
#include <QWidget>

class QPrintPreviewWidget;

namespace qe::report {

// The preview window (caption "Preview"): shows one report's pages and prints them or writes
// them to a PDF file. A printing window makes a new one for every print, so several previews
// may be open at once; each closes and deletes itself.
class FrmReports : public QWidget {
    Q_OBJECT
public:
    explicit FrmReports(QWidget *parent = nullptr);
    ~FrmReports() override;

    // Takes the report, runs it and shows its pages modeless. Mode 2 shows a whole page at a
    // time, any other mode (the windows pass 1) fits the pages to the window's width. Any
    // failure shows the one message of a failed report; the window is then not shown and
    // deletes itself.
    void Preview(Report report, qint16 mode);
    // Writes the report's pages to a PDF file; a failure shows the one message.
    void exportPdf(const QString &path);

private:
    void printReport();
    void askAndExportPdf();
    void centreOnScreen();

    Report m_report;
    QPrinter m_printer{QPrinter::HighResolution};
    QPrintPreviewWidget *m_view = nullptr;
    bool m_painted = false;
};

} // namespace qe::report
