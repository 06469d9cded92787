/*
 * Joins a template, a statement and its rows into laid-out pages, then paints them on a printer or
 * into a PDF. The setters only store their input, and those that change what a run reads clear the
 * ran flag; run fetches the rows and lays them out, and the output methods call it first when the
 * flag is clear. Template, rows and pages belong together, since elements find their values by
 * slot numbers that run assigns.
 */
#include "Report.h"

#include "ReportError.h"
#include "PdfCharacters.h"
#include "ReportPainter.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include <optional>

namespace qe::report {

struct Report::Data {
    std::optional<Template> report;
    std::optional<db::Statement> statement;
    QHash<QString, QString> imageFiles; // a template's image file -> the one it shows
    bool ran = false;
    ReportRows rows;
    ReportPages pages;

    Template &loaded()
    {
        if (!report)
            throw ReportError(QStringLiteral("报表没有载入模板"));
        return *report;
    }
    // The owner comes as an argument because a Report can be moved, so a stored pointer back to it
    // would go stale.
    void ensureRun(Report &owner)
    {
        if (!ran)
            owner.run();
    }
};

Report::Report() : d(std::make_unique<Data>()) {}
Report::~Report() = default;
Report::Report(Report &&) noexcept = default;
Report &Report::operator=(Report &&) noexcept = default;

void Report::load(const QString &path)
{
    // Text set by setTextField lives in the template and is replaced with it, so fields are set
    // after loading; the statement and the image files are kept.
    d->report = readTemplate(path);
    d->ran = false;
}

void Report::setImageFile(const QString &named, const QString &file)
{
    d->imageFiles.insert(named, file);
    d->ran = false;
}

void Report::setTextField(const QString &name, const QString &value)
{
    bool found = false;
    forEachBand(d->loaded(), [&](Band &band) {
        for (Element &e : band.elements)
            if (e.kind == Element::Kind::TextField && e.name == name) {
                e.text = value;
                found = true;
            }
    });
    if (!found)
        throw ReportError(QStringLiteral("报表模板 %1 没有文本字段 %2")
                              .arg(QDir::toNativeSeparators(d->report->path), name));
}

void Report::setStatement(db::Statement statement)
{
    d->statement = std::move(statement);
    d->ran = false;
}

void Report::run()
{
    Template &report = d->loaded();
    // A copy, so the stored statement is still there for another run.
    const db::Statement statement = d->statement.value_or(db::Statement{report.query, {}});
    std::optional<db::Cursor> cursor;
    if (!statement.sql.trimmed().isEmpty())
        cursor.emplace(db::Connection::ofThread().exec(statement));

    // Each column the template uses gets a slot, the place of its value in a kept row.
    QHash<QString, int> slotOf;
    // Names share a slot regardless of case: F_A, F_B, f_a get slots 0, 1, 0, and this list holds
    // two column indexes.
    QList<int> columnOfSlot;
    const auto slotFor = [&](const QString &column) {
        const QString key = column.toLower();
        if (const auto known = slotOf.constFind(key); known != slotOf.cend())
            return *known;
        // Without a statement there are no rows, and every field shows empty.
        const int index = cursor ? cursor->indexOf(column) : -1;
        if (cursor && index < 0)
            throw ReportError(QStringLiteral("报表模板 %1 要显示的列 %2 不在查询结果中")
                                  .arg(QDir::toNativeSeparators(report.path), column));
        columnOfSlot << index;
        return *slotOf.insert(key, int(columnOfSlot.size() - 1));
    };
    for (Group &group : report.groups)
        group.slot = slotFor(group.column);
    forEachBand(report, [&](Band &band) {
        for (Element &e : band.elements) {
            if (e.kind == Element::Kind::Field || e.kind == Element::Kind::Sum ||
                e.kind == Element::Kind::Barcode)
                e.slot = slotFor(e.name);
            else if (e.kind == Element::Kind::Image)
                // a missing or unreadable picture shows nothing
                e.image = QImage(d->imageFiles.value(e.name, e.name));
        }
    });

    ReportRows rows;
    if (cursor) {
        if (cursor->size() > 0)
            rows.reserve(cursor->size());
        while (cursor->next()) {
            QVariantList values;
            values.reserve(columnOfSlot.size());
            for (const int column : std::as_const(columnOfSlot))
                values << cursor->value(column);
            rows << std::move(values);
        }
    }
    d->pages = layOut(report, rows, int(columnOfSlot.size()));
    d->rows = std::move(rows);
    // Set last, so a first run that throws leaves the report marked as not run.
    d->ran = true;
}

int Report::pageCount()
{
    d->ensureRun(*this);
    return int(d->pages.pages.size());
}

QPageLayout Report::pageLayout() const
{
    return d->report ? d->report->page : QPageLayout();
}

void Report::print(QPrinter &printer)
{
    // After this the template is certain to be there, as run throws without one and load clears
    // the flag.
    d->ensureRun(*this);
    paintPages(printer, *d->report, d->rows, d->pages);
    // Printed to a PDF file, the file's text reads as the report's own characters too.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        restoreIdeographs(printer.outputFileName(), d->report->fonts);
}

void Report::exportPdf(const QString &path)
{
    d->ensureRun(*this);
    {
        // The block ends the writer's life, and so completes the file, before restoreIdeographs
        // reads it.
        QPdfWriter pdf(path);
        pdf.setPageLayout(d->report->page);
        pdf.setTitle(QFileInfo(d->report->path).completeBaseName());
        paintPages(pdf, *d->report, d->rows, d->pages);
    }
    // Searched and copied, the file's text reads as the report's own characters.
    restoreIdeographs(path, d->report->fonts);
}

} // namespace qe::report
