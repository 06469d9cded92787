/*
 * Times one list printed twice: by the report engine from a template file, and by a QPainter loop
 * that does only the drawing. Both take their geometry from the same column table and band
 * heights, and their rows from the same statement. files() creates the table and the template on
 * first use, before either clock starts. PaintedByHand stores its seconds per pass for
 * ReportEngine, which is registered after it and reports the ratio.
 */
#include "bench/support/BenchDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/report/Report.h"

#include <QDate>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

// A list of 2,000 rows written to PDF through the report engine (template, statement, bands,
// pages), beside the same rows fetched by the same statement and their texts painted straight
// onto a PDF writer, page by page, at the same places in the same font: the engine's price is
// the ratio of the two times.
namespace {

constexpr int rowCount = 2000;

// QString::arg fills in %1 alone here: a modulo sign followed by a space is no place marker, so
// the spaces in "n % 30" have to stay. Zero-padded item numbers make the text order of F_ItemNo
// the numeric order.
const char *const reportRows =
    "CREATE TABLE bench_report_rows AS "
    "WITH RECURSIVE seq(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM seq WHERE n < %1) "
    "SELECT concat('M', lpad(n, 7, '0')) AS F_ItemNo, concat('六角螺栓 M', n % 30, 'x', n % 90) "
    "AS F_ItemName, '个' AS F_Unit, n * 1.25 AS F_Qty, n % 977 * 0.5 AS F_Price, "
    "n * 0.625 AS F_Amount, DATE('2024-01-01') + INTERVAL n % 365 DAY AS F_Date, "
    "concat('W', n % 9) AS F_Place FROM seq";

// Bound to 0 by both benchmarks, the condition keeps every row, as the smallest F_Qty is 1.25.
const QString statement =
    QStringLiteral("SELECT F_ItemNo, F_ItemName, F_Unit, F_Qty, F_Price, F_Amount, F_Date, F_Place "
                   "FROM bench_report_rows WHERE F_Qty > ? ORDER BY F_ItemNo");

// The list's columns: header, left edge and width in millimetres, right-aligned or not.
struct Column {
    const char *header;
    double x, w;
    bool right;
};
// The order follows the statement's select list and the formats and names arrays in templateText,
// since all are matched by index. The last column ends at 162 + 18 = 180 mm, the width A4 leaves
// between two margins of 15.
const Column columns[] = {
    {"物料编号", 0, 22, false}, {"物料名称", 22, 40, false}, {"单位", 62, 10, false},
    {"数量", 72, 20, true},     {"单价", 92, 20, true},      {"金额", 112, 22, true},
    {"日期", 136, 24, false},   {"仓位", 162, 18, false},
};
constexpr double headerHeight = 16, columnHeaderHeight = 7, rowHeight = 6, footerHeight = 8;

QString templateText()
{
    QString header, detail;
    const char *const formats[] = {"",         "",         "",           "#,##0.00",
                                   "#,##0.00", "#,##0.00", "yyyy-MM-dd", ""};
    const char *const names[] = {"F_ItemNo", "F_ItemName", "F_Unit", "F_Qty",
                                 "F_Price",  "F_Amount",   "F_Date", "F_Place"};
    for (int c = 0; c < 8; ++c) {
        // Heading and field share this placement, so a column's heading stands exactly above its
        // values. Both use y 0, counted within their own band.
        const QString place = QStringLiteral(R"(x="%1" y="0" w="%2" h="%3" align="%4")")
                                  .arg(columns[c].x)
                                  .arg(columns[c].w)
                                  .arg(rowHeight)
                                  .arg(columns[c].right ? u"right" : u"left");
        header +=
            QStringLiteral("<text %1>%2</text>").arg(place, QString::fromUtf8(columns[c].header));
        detail += QStringLiteral(R"(<field column="%1" format="%2" %3/>)")
                      .arg(QLatin1String(names[c]), QLatin1String(formats[c]), place);
    }
    const QString bands =
        QStringLiteral(R"(<pageHeader height="%1">)"
                       R"(<text x="0" y="0" w="180" h="10" align="center">物料清单</text>)"
                       R"(</pageHeader><columnHeader height="%2">%3</columnHeader>)"
                       R"(<detail height="%4">%5</detail><pageFooter height="%6">)")
            .arg(headerHeight)
            .arg(columnHeaderHeight)
            .arg(header)
            .arg(rowHeight)
            .arg(detail)
            .arg(footerHeight);
    // The page number text has to keep its own %1 and %2, so this last piece is appended after the
    // arg calls are done; within the bands string they would be replaced by band values.
    return QStringLiteral(
               R"(<report page="A4" margins="15 12 15 12" font="Noto Sans CJK SC" size="9">)") +
           bands +
           QStringLiteral(R"(<pageNumber x="0" y="2" w="180" h="6" align="center")"
                          R"( text="第 %1 页 共 %2 页"/></pageFooter></report>)");
}

// folder has to be declared first: members are initialised in order of declaration, and both paths
// are built from it.
struct Files {
    QTemporaryDir folder;
    QString templatePath = folder.filePath(QStringLiteral("RptBenchList.dnr"));
    QString pdfPath = folder.filePath(QStringLiteral("list.pdf"));
};

Files &files()
{
    static Files *made = [] {
        // The recursive query needs about one step per row, so the session's limit is raised to
        // 2001 before the table is created.
        qe::bench::execute(
            QStringLiteral("SET SESSION max_recursive_iterations = %1").arg(rowCount + 1));
        qe::bench::execute(QString::fromUtf8(reportRows).arg(rowCount));
        auto *f = new Files;
        // The file is closed when the lambda returns, which puts the template on disk before a
        // caller can load it.
        QFile file(f->templatePath);
        file.open(QIODevice::WriteOnly);
        file.write(templateText().toUtf8());
        return f;
    }();
    return *made;
}

// Remains 0 if PaintedByHand was filtered out; ReportEngine then reports no vs_bare.
double bareSecondsPerPass = 0;

double secondsSince(std::chrono::steady_clock::time_point began)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// The rows painted by hand: each page its title, column headings and page number, each row its
// eight texts formatted as the template formats them.
int paintByHand(const QString &path)
{
    QPdfWriter pdf(path);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
    QPainter painter(&pdf);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(9);
    font.setStyleStrategy(QFont::PreferNoShaping);
    painter.setFont(font);
    // Turns millimetres into device units: at 1200 dpi one millimetre is about 47.2 units.
    // Positions count from the corner of the printable area, as in the template.
    const double mm = pdf.logicalDpiY() / 25.4;
    const double body = pdf.pageLayout().paintRect(QPageLayout::Millimeter).height();
    // A4 less its margins is 297 - 24 = 273 mm high; 273 - 16 - 7 - 8 = 242 mm remain for rows of
    // 6, so 40 fit on a page.
    const int perPage = int((body - headerHeight - columnHeaderHeight - footerHeight) / rowHeight);
    // Rounds up, so a partly filled last page counts: 2000 rows give 50 pages, 2001 would give 51.
    // It is worked out from rowCount because the footer of page 1 already shows the total, before
    // the rows have been read.
    const int pages = (rowCount + perPage - 1) / perPage;
    const auto cell = [&](double x, double y, double w, double h, bool right, const QString &text) {
        painter.drawText(QRectF(x * mm, y * mm, w * mm, h * mm),
                         int((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), text);
    };
    QLocale c(QLocale::C);
    qe::db::Cursor rows = qe::db::Connection::ofThread().exec({statement, {0}});
    int row = 0;
    while (rows.next()) {
        const int onPage = row % perPage;
        // Rows 0, 40, 80 and so on open a page. The writer starts with one page, so newPage is
        // skipped for row 0; otherwise the file would begin with a blank sheet.
        if (onPage == 0) {
            if (row > 0)
                pdf.newPage();
            cell(0, 0, 180, 10, false, QStringLiteral("物料清单"));
            for (const Column &col : columns)
                cell(col.x, headerHeight, col.w, columnHeaderHeight, col.right,
                     QString::fromUtf8(col.header));
            cell(0, body - footerHeight + 2, 180, 6, false,
                 QStringLiteral("第 %1 页 共 %2 页").arg(row / perPage + 1).arg(pages));
        }
        // Row 41 is the second on page 2, so it sits at 16 + 7 + 1 * 6 = 29 mm.
        const double y = headerHeight + columnHeaderHeight + onPage * rowHeight;
        const QString texts[] = {
            rows.value(0).toString(),
            rows.value(1).toString(),
            rows.value(2).toString(),
            c.toString(rows.value(3).toDouble(), 'f', 2),
            c.toString(rows.value(4).toDouble(), 'f', 2),
            c.toString(rows.value(5).toDouble(), 'f', 2),
            rows.value(6).toDate().toString(Qt::ISODate),
            rows.value(7).toString(),
        };
        for (int col = 0; col < 8; ++col)
            cell(columns[col].x, y, columns[col].w, rowHeight, columns[col].right, texts[col]);
        ++row;
    }
    // The count lets the caller notice rows that went missing, which would make the painter look
    // faster than it is.
    return row;
}

void PaintedByHand(benchmark::State &state)
{
    // Called ahead of the clock, since the first call builds the table and the template.
    Files &f = files();
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (paintByHand(f.pdfPath) != rowCount) {
            state.SkipWithError("the painter missed rows");
            break;
        }
    }
    bareSecondsPerPass = secondsSince(began) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(PaintedByHand)
    ->Name("ReportPdf/painted_by_hand")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The same rows through a report object, as a printing window hands them on; vs_bare is its
// time over the hand painter's.
void ReportEngine(benchmark::State &state)
{
    Files &f = files();
    int pages = 0;
    const auto began = std::chrono::steady_clock::now();
    for (auto _ : state) {
        // A new report each pass puts loading and parsing the template into the measured time, as
        // for a list printed once.
        qe::report::Report report;
        report.load(f.templatePath);
        report.setStatement({statement, {0}});
        report.exportPdf(f.pdfPath);
        pages = report.pageCount();
    }
    const double seconds = secondsSince(began) / double(state.iterations());
    state.SetItemsProcessed(state.iterations() * rowCount);
    // The painter's arithmetic gives 50 pages; a different number here means the engine breaks
    // pages elsewhere and the two times cover different work.
    state.counters["pages"] = pages;
    if (bareSecondsPerPass > 0)
        state.counters["vs_bare"] = seconds / bareSecondsPerPass;
}
BENCHMARK(ReportEngine)
    ->Name("ReportPdf/report_engine")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
