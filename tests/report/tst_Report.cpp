/*
 * Runs reports from templates to their pages, PDFs and printer output, and checks the results by
 * reading them back as text, scanned barcodes or a list of pictures. A test loads a template,
 * either the shared stock list or a small one written into its own temporary folder, gives it a
 * statement where needed, and then runs, counts or exports it. Faults are read as the text of the
 * ReportError that a step throws. The value patterns are tested on their own without a report, and
 * the last test checks that reportSteps turns failures of different kinds into one message.
 */
#include "StockRows.h"

#include "platform/db/DbError.h"
#include "platform/report/Report.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportSteps.h"
#include "platform/report/ValueFormat.h"
#include "tests/support/BarcodeScan.h"
#include "tests/support/MessageRecorder.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in QString's own
// namespace. The two macros open and close that namespace where Qt is built inside one, and are
// empty otherwise.
QT_BEGIN_NAMESPACE
// Failures show texts as they read.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
QT_END_NAMESPACE

using namespace qe;
using qe::report::Report;
using qe::report::ReportError;

namespace {

class ReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::createStockRows(); }

    // A template of its own for a case, written into the test's folder.
    QString writeTemplate(const QString &text, const QString &name = QStringLiteral("case.dnr"))
    {
        // WriteOnly truncates the file, so loops that write case.dnr again and again start each
        // case from an empty one. The file is closed when this object goes out of scope, which
        // puts the text on disk before the caller loads the path.
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        return file.fileName();
    }

    // The error a step throws; empty when it throws none.
    static QString errorOf(const std::function<void()> &step)
    {
        // Just ReportError becomes a text. An exception of another type passes through and fails
        // the test instead of being taken for a template fault.
        try {
            step();
        } catch (const ReportError &e) {
            return e.text();
        }
        return {};
    }

    // GoogleTest builds a new fixture object for each test, so this folder and the files in it
    // last for one test and cannot reach the next.
    QTemporaryDir folder;
};

TEST_F(ReportTest, PdfShowsTheSelectedRowsInTheirGroupsWithSumsAndTheTotal)
{
    Report report;
    // Template paths are written with backslashes where the printing windows name them.
    report.load(QString(test::stockListTemplate).replace(u'/', u'\\'));
    report.setTextField(QStringLiteral("sDate"),
                        QStringLiteral("入库日期：2024-03-01 至 2024-03-28"));
    report.setStatement(test::stockRows(3)); // leaves out M001, which holds 1.5
    const QString pdf = folder.filePath(QStringLiteral("stock.pdf"));
    report.exportPdf(pdf);

    const QString text = test::pdfText(pdf);
    EXPECT_TRUE(text.contains(u"泉尼克电子有限公司库存明细表入库日期：2024-03-01至2024-03-28"));
    EXPECT_FALSE(text.contains(u"M001"));
    for (int n = 2; n <= 30; ++n) {
        // The row as it reads in the extracted text, without gaps between cells. For n = 20 it is
        // M020, 六角螺栓M20, 30.00 and 2024-03-20 in one string; from n = 28 on the date stays at
        // 2024-03-28.
        const QString row = QStringLiteral("M%1六角螺栓M%2%3%4")
                                .arg(n, 3, 10, QChar(u'0'))
                                .arg(n)
                                .arg(n * 1.5, 0, 'f', 2)
                                .arg(QDate(2024, 3, std::min(n, 28)).toString(Qt::ISODate));
        EXPECT_TRUE(text.contains(row)) << qPrintable(row);
    }
    // The groups in their order, each closed by its subtotal, and the total at the end.
    qsizetype at = 0;
    // The sums follow from 1.5 × n: items 2 to 10 add up to 54, giving 81.00; items 11 to 20 to
    // 155, giving 232.50; items 21 to 30 to 255, giving 382.50. Together they make 696.00.
    for (const char16_t *step :
         {u"仓位：一号仓", u"M002", u"M010", u"小计81.00", u"仓位：二号仓", u"小计232.50",
          u"仓位：三号仓", u"M030", u"小计382.50", u"合计696.00"}) {
        // Searching from the previous match makes this a test of order: a text that stands just
        // before that point is not found.
        const qsizetype found = text.indexOf(QStringView(step), at);
        EXPECT_GT(found, at - 1) << qPrintable(QString::fromUtf16(step));
        // A miss gives -1. Keeping the larger value holds the position, so the steps after a
        // missing one are still searched from the last good match.
        at = std::max(at, found);
    }
    EXPECT_TRUE(text.contains(u"第1页共1页"));
}

TEST_F(ReportTest, APrinterGetsTheSamePagesAsThePdf)
{
    Report report;
    report.load(test::stockListTemplate);
    report.setStatement(test::stockRows());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
    // The printer starts with a page layout of its own, so it is given the report's before
    // printing; the pages then have the size and margins the template asks for.
    printer.setPageLayout(report.pageLayout());
    report.print(printer);

    const QString text = test::pdfText(printer.outputFileName());
    EXPECT_TRUE(text.contains(u"M001六角螺栓M11.502024-03-01"));
    // The whole list this time: the numbers 1 to 30 add up to 465, and 465 × 1.5 = 697.50.
    EXPECT_TRUE(text.contains(u"合计697.50"));
}

// Every ideograph that the report's font draws with a glyph it shares with a radical (日 and
// ⽇, 户 and ⼾, 页 and ⻚) comes out of the PDF as the ideograph, plain and bold, so a search
// for 出货日期 finds the report's 出货日期 and copied text is the report's text.
TEST_F(ReportTest, ThePdfsTextIsTheReportsOwnIdeographs)
{
    const QRawFont font = QRawFont::fromFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    QString radicals;
    // The range spans the two Unicode blocks of CJK radicals, the supplement and the Kangxi
    // radicals, including code points in them that are not assigned.
    for (char16_t c = 0x2E80; c <= 0x2FDF; ++c)
        radicals += QChar(c);
    const QList<quint32> radicalGlyphs = font.glyphIndexesForString(radicals);
    QString shared;
    // Glyph 0 means that the font lacks the character. Unassigned code points among the radicals
    // give 0 as well, so without the test for it an ideograph missing from the font would pass for
    // a shared one.
    for (char16_t c = 0x4E00; c <= 0x9FFF; ++c)
        if (const quint32 g = font.glyphIndexesForString(QString(QChar(c))).value(0);
            g != 0 && radicalGlyphs.contains(g))
            shared += QChar(c);
    // Without enough shared glyphs the comparison below would pass while testing next to nothing,
    // for example when another font is used in place of the named one.
    ASSERT_GT(shared.size(), 200) << "the font shares its radicals' glyphs";
    const QString text = QStringLiteral("出货日期") + shared;
    QString lines;
    for (qsizetype at = 0; at < text.size(); at += 40)
        lines += QStringLiteral(R"(<text x="0" y="%1" w="180" h="6"%2>%3</text>)")
                     .arg(at / 40 * 6)
                     .arg(at / 40 % 2 ? QStringLiteral(R"( bold="true")") : QString())
                     .arg(text.mid(at, 40));
    Report report;
    // The header is made high enough for its lines: 250 characters give 250 / 40 + 1 = 7 lines and
    // a height of 42. An exact multiple of forty leaves one line spare.
    report.load(writeTemplate(QStringLiteral(R"(<report font="Noto Sans CJK SC" size="9">)"
                                             R"(<pageHeader height="%1">%2</pageHeader></report>)")
                                  .arg((text.size() / 40 + 1) * 6)
                                  .arg(lines)));
    const QString pdf = folder.filePath(QStringLiteral("ideographs.pdf"));
    report.exportPdf(pdf);
    // Comparing the whole text, not searching in it, also catches a character that is lost,
    // doubled or out of order.
    EXPECT_EQ(test::pdfText(pdf), text);
}

TEST_F(ReportTest, ATemplateBringsItsOwnStatementWhenTheWindowGivesNone)
{
    // Item 28 holds exactly 42 and the comparison is strict, so items 29 and 30 remain, with 43.5
    // and 45.
    const QString path = writeTemplate(QStringLiteral(
        "<report><query>SELECT F_ItemNo FROM report_stock WHERE F_Qty &gt; 42 ORDER BY 1</query>"
        R"(<detail height="6"><field column="F_ItemNo" w="30" h="6"/></detail></report>)"));
    const QString pdf = folder.filePath(QStringLiteral("own.pdf"));
    Report own;
    own.load(path);
    own.exportPdf(pdf);
    EXPECT_EQ(test::pdfText(pdf), u"M029M030");

    Report given;
    given.load(path);
    // A statement set from outside takes precedence over the template's query. M777 is not in the
    // stock table, so the text can come from this statement alone.
    given.setStatement({QStringLiteral("SELECT 'M777' AS F_ItemNo"), {}});
    given.exportPdf(pdf);
    EXPECT_EQ(test::pdfText(pdf), u"M777");
}

// Rows, the detail's height, further bands and the pages they take on a page 100 mm square
// without margins, with a header and a footer of 10 mm.
struct PagingCase {
    // Printed when the case fails, to tell which one it was.
    const char *what;
    int rows;
    int detail;
    // Template elements put in after the detail band, inside the report element; empty when a case
    // needs none.
    const char *bands;
    int pages;
};

TEST_F(ReportTest, BandsThatDoNotFitGoToTheNextPage)
{
    // The body is 100 - 10 - 10 = 80 mm. Eight rows of 10 fill it, so one more row or a summary of
    // 10 starts page two. A group takes 10 + 10 × 5 = 60 and fits, and three groups give three
    // pages, so newPage puts no empty page before the first. Three rows of 90 exceed the body and
    // take a page each.
    const PagingCase cases[] = {
        {"no rows still give a page", 0, 10, "", 1},
        {"eight rows fill the 80 mm between header and footer", 8, 10, "", 1},
        {"a ninth row goes on", 9, 10, "", 2},
        {"a summary that no longer fits goes on", 8, 10, R"(<summary height="10"/>)", 2},
        {"each group on a page of its own", 30, 5,
         R"(<group column="F_PlaceName" newPage="true"><groupHeader height="10"/></group>)", 3},
        {"a band taller than the body still gets a page", 3, 90, "", 3},
    };
    for (const PagingCase &c : cases) {
        Report report;
        report.load(writeTemplate(
            QStringLiteral(R"(<report page="100x100" margins="0 0 0 0">)"
                           R"(<pageHeader height="10"/><pageFooter height="10"/>)"
                           R"(<detail height="%1"><field column="F_ItemNo" w="50" h="5"/></detail>)"
                           "%2</report>")
                .arg(c.detail)
                .arg(QString::fromUtf8(c.bands))));
        // Item n holds 1.5 × n, so this quantity leaves the last c.rows items. Eight rows ask for
        // 1.5 × 23 = 34.5 and get items 23 to 30; no rows ask for 46.5, more than item 30's 45.
        report.setStatement(test::stockRows(1.5 * (31 - c.rows)));
        EXPECT_EQ(report.pageCount(), c.pages) << c.what;
    }
}

TEST_F(ReportTest, AColumnTheResultLacksIsAnErrorNamingItAndTheTemplate)
{
    struct Case {
        const char *statement;
        const char *missing;
    };
    // Each statement leaves out one column that the template uses, so the error can name just that
    // one.
    const Case cases[] = {
        {"SELECT F_PlaceName, F_ItemNo, F_ItemName, F_Qty, F_InDate FROM report_stock", "CA"},
        {"SELECT 'x' CA, F_PlaceName, F_ItemNo, F_ItemName, F_InDate FROM report_stock", "F_Qty"},
        {"SELECT 'x' CA, F_ItemNo, F_ItemName, F_Qty, F_InDate FROM report_stock", "F_PlaceName"},
    };
    for (const Case &c : cases) {
        Report report;
        report.load(test::stockListTemplate);
        report.setStatement({QString::fromUtf8(c.statement), {}});
        // Running the report is enough to raise the error; neither pages nor a PDF have to be
        // asked for first.
        const QString error = errorOf([&] { report.run(); });
        EXPECT_TRUE(
            error.contains(QStringLiteral("列 %1 不在查询结果中").arg(QLatin1String(c.missing))))
            << qPrintable(error);
        EXPECT_TRUE(error.contains(u"RptStockList.dnr")) << qPrintable(error);
    }

    // Column names compare without regard to case, as the database's do.
    Report report;
    report.load(test::stockListTemplate);
    report.setStatement({QStringLiteral("SELECT 'x' ca, f_placename, f_itemno, f_itemname, "
                                        "f_qty, f_indate FROM report_stock"),
                         {}});
    EXPECT_EQ(errorOf([&] { report.run(); }), QString());
}

// The print tree previews a template as it stands: without a statement of the window's or its
// own, it shows its bare form, one page of its texts with every field empty.
TEST_F(ReportTest, ATemplateWithoutAnyStatementShowsItsBareForm)
{
    Report report;
    report.load(test::stockListTemplate);
    EXPECT_EQ(errorOf([&] { report.run(); }), QString());
    EXPECT_EQ(report.pageCount(), 1);
    const QString pdf = folder.filePath(QStringLiteral("bare.pdf"));
    report.exportPdf(pdf);
    const QString text = test::pdfText(pdf);
    // The title and the column captions stand next to each other with nothing between them, which
    // shows that the place and company fields came out empty.
    EXPECT_TRUE(text.contains(u"库存明细表物料编号物料名称数量入库日期")) << qPrintable(text);
    // The item numbers run from M001 to M030, so M0 would appear if a single stock row were
    // printed.
    EXPECT_FALSE(text.contains(u"M0")) << qPrintable(text);
}

TEST_F(ReportTest, TemplateFaultsNameTheFileTheLineAndTheFault)
{
    struct Case {
        const char *text;
        const char *fault;
    };
    const Case cases[] = {
        {"not a template", "第 1 行"},
        {"<other/>", "不是报表模板"},
        {"<report>\n<detail height=\"6\">\n<feld column=\"F_Qty\"/>", "第 3 行：未知的元素 feld"},
        {"<report><detail heigth=\"6\"/></report>", "元素 detail 没有属性 heigth"},
        {"<report><detail height=\"six\"/></report>", "属性 height 应为不小于零的数"},
        {"<report><detail><field x=\"1\"/></detail></report>", "缺少属性 column"},
        {"<report><detail><sum column=\"F_Qty\"/></detail></report>", "sum 只能放在"},
        {"<report><detail/><detail/></report>", "detail 只能有一个"},
        {"<report page=\"A9\"/>", "纸张 A9"},
        {"<report><detail><text align=\"middle\"/></detail></report>", "对齐 middle"},
        {"<report><group column=\"F_PlaceName\"><detail/></group></report>", "不能有 detail"},
        {"<report><detail><barcode column=\"F_No\" symbology=\"ean99\"/></detail></report>",
         "条码 ean99 应为"},
    };
    for (const Case &c : cases) {
        Report report;
        const QString error =
            errorOf([&] { report.load(writeTemplate(QString::fromUtf8(c.text))); });
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.fault)))
            << c.text << ": " << qPrintable(error);
        EXPECT_TRUE(error.contains(u"case.dnr")) << qPrintable(error);
    }

    Report report;
    const QString missing = folder.filePath(QStringLiteral("none.dnr"));
    EXPECT_TRUE(errorOf([&] { report.load(missing); }).contains(u"不能打开"));
    // The same object is loaded again after its failed load, so a failure must not keep a report
    // from taking a good template.
    report.load(test::stockListTemplate);
    // The stock list has a text field sDate but no eDate. A name the template lacks is an error,
    // not a call without effect.
    EXPECT_TRUE(errorOf([&] {
                    report.setTextField(QStringLiteral("eDate"), {});
                }).contains(u"没有文本字段 eDate"));
}

TEST_F(ReportTest, PrintedBarcodesScanBackToTheirValues)
{
    // One label a page: the serial as Code 128 and as a QR code, its text beneath.
    const QString path = writeTemplate(QStringLiteral(
        "<report page=\"60x40\" margins=\"2 2 2 2\">"
        "<detail height=\"36\">"
        "<barcode column=\"F_IntrSerial\" x=\"0\" y=\"0\" w=\"56\" h=\"14\"/>"
        "<barcode column=\"F_IntrSerial\" symbology=\"qr\" x=\"0\" y=\"15\" w=\"20\" h=\"20\"/>"
        "<field column=\"F_IntrSerial\" x=\"22\" y=\"20\" w=\"34\" h=\"6\"/>"
        "</detail></report>"));
    // The page is 40 high with margins of 2, which leaves 36, exactly the height of the detail
    // band. A second row therefore goes to a second page.
    Report report;
    report.load(path);
    report.setStatement({QStringLiteral("select ? as F_IntrSerial union all select ?"),
                         {QStringLiteral("XYAB00017K"), QStringLiteral("SN-2024/0002")}});
    const QString pdf = folder.filePath(QStringLiteral("labels.pdf"));
    report.exportPdf(pdf);
    EXPECT_EQ(report.pageCount(), 2);
    // The symbols come page by page, the Code 128 before the QR code, so the list also shows that
    // each page carries its own row's value twice.
    EXPECT_EQ(test::scannedSymbols(pdf), (QStringList{QStringLiteral("CODE-128:XYAB00017K"),
                                                      QStringLiteral("QR-Code:XYAB00017K"),
                                                      QStringLiteral("CODE-128:SN-2024/0002"),
                                                      QStringLiteral("QR-Code:SN-2024/0002")}));

    // Code 128 carries no ideographs: the report fails naming the value.
    report.setStatement({QStringLiteral("select ? as F_IntrSerial"), {QStringLiteral("批次1")}});
    // The report has already been exported with the earlier statement. Setting a new one must make
    // the next export query again, or the old labels would be written and no error raised.
    EXPECT_TRUE(errorOf([&] { report.exportPdf(pdf); }).contains(u"条码 批次1 不能编码"));
}

TEST_F(ReportTest, PicturesShowFromTheirFilesAndAnUnreadableOneShowsNothing)
{
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The template names the picture without a folder, and the picture is written beside the
    // template. Its name ends in .bmp while its bytes are PNG, so it has to be recognised by its
    // content.
    const QString templatePath = writeTemplate(QStringLiteral(
        R"(<report><pageHeader height="30"><image file="pic1.bmp" x="0" y="0" w="30" h="20"/>)"
        R"(</pageHeader></report>)"));
    // The picture's bytes as stored, then the same file blanked by two zero bytes at its start.
    for (const auto &[bytes, images] :
         {std::pair{png, 1}, std::pair{QByteArray(2, '\0') + png, 0}}) {
        // Two bytes ahead of the PNG signature keep the data from being recognised as a picture.
        // The export must still go through, with no picture in the PDF. The second round writes
        // over the first one's file.
        QFile file(folder.filePath(QStringLiteral("pic1.bmp")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        Report report;
        report.load(templatePath);
        const QString pdf = folder.filePath(QStringLiteral("picture.pdf"));
        report.exportPdf(pdf);
        QProcess list;
        list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        list.waitForFinished();
        // Two heading lines, then one line per picture.
        EXPECT_EQ(QString::fromUtf8(list.readAllStandardOutput()).trimmed().split(u'\n').size() - 2,
                  images);
    }
}

TEST(ValueFormat, ShowsNumbersAndDatesByTheirPatterns)
{
    struct Case {
        const char *pattern;
        QVariant value;
        const char *shown;
    };
    // A date and time at exactly midnight shows as a date alone under the empty pattern; with
    // another time of day, both parts are shown.
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    // In number patterns a 0 keeps its digit and a # drops a trailing zero: 2.0 is 2 under 0.##
    // but 2.0 under 0.0#. Values are rounded, and -0.001 shows as 0.00 without its sign. Text that
    // reads as a number is formatted as one, other text passes unchanged under number and date
    // patterns alike, and a null value gives an empty text.
    const Case cases[] = {
        {"", 12.5, "12.5"},
        {"", 3.0, "3"},
        {"", midnight, "2024-03-05"},
        {"", QDateTime(QDate(2024, 3, 5), QTime(8, 30, 15)), "2024-03-05 08:30:15"},
        {"", QStringLiteral("物料"), "物料"},
        {"", QVariant(), ""},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"0.00", 1234.5, "1234.50"},
        {"0", 2.6, "3"},
        {"0.##", 2.5, "2.5"},
        {"0.##", 2.0, "2"},
        {"0.0#", 2.0, "2.0"},
        {"0.00", -0.001, "0.00"},
        {"#,##0.00", QStringLiteral("1234.5"), "1,234.50"},
        {"#,##0.00", QStringLiteral("abc"), "abc"},
        {"0.00", QVariant(), ""},
        {"yyyy年M月d日", midnight, "2024年3月5日"},
        {"yyyy-MM-dd", QStringLiteral("x"), "x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(report::ValueFormat(QString::fromUtf8(c.pattern)).text(c.value),
                  QString::fromUtf8(c.shown))
            << c.pattern << " " << qPrintable(c.value.toString());
}

TEST_F(ReportTest, AnyFailureOnTheWayToTheReportEndsInTheOneMessage)
{
    // The steps fail in different places: opening the template, querying a table that does not
    // exist, finding the template's columns in a valid result, and throwing a standard exception
    // that is not a ReportError.
    const std::function<void()> failures[] = {
        [] { Report().load(QStringLiteral("/no/such/folder/RptNone.dnr")); },
        [] {
            Report report;
            report.load(test::stockListTemplate);
            report.setStatement({QStringLiteral("SELECT nonsense FROM nowhere"), {}});
            report.run();
        },
        [] {
            Report report;
            report.load(test::stockListTemplate);
            report.setStatement({QStringLiteral("SELECT 1 AS CA"), {}});
            report.run();
        },
        [] { throw std::runtime_error("out of memory"); },
    };
    for (const auto &steps : failures) {
        // A new recorder for each round starts without messages, so the count of one belongs to
        // this failure.
        test::MessageRecorder recorder;
        EXPECT_FALSE(report::reportSteps(steps));
        // Stops the test here when nothing was recorded, since first() must not be called on an
        // empty list.
        ASSERT_EQ(recorder.messages().size(), 1);
        const ui::Message &m = recorder.messages().first();
        EXPECT_EQ(m.text, u"数据量太大，请缩小查询范围");
        EXPECT_EQ(m.title, u"Quennick软件");
        EXPECT_EQ(m.icon, ui::Icon::Information);
        EXPECT_EQ(m.buttons, ui::Buttons::Ok);
    }

    test::MessageRecorder recorder;
    // The good case: steps that run to their end give true and leave the user without a message.
    EXPECT_TRUE(report::reportSteps([] {
        Report report;
        report.load(test::stockListTemplate);
        report.setStatement(test::stockRows());
        report.run();
    }));
    EXPECT_TRUE(recorder.messages().isEmpty());
}

} // namespace
