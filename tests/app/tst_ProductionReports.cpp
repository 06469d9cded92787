/*
 * Runs four production report windows against a seeded database and compares the rows of their
 * grids with fixed texts of document and item numbers. What differs between the reports (tables,
 * key column, kind of data rights, sample values) stands in one table, so a single test body can
 * loop over them. SetUp seeds the header and line tables anew for each test; the test then puts a
 * driver on a report's window, sets the criteria, runs it and reads the rows back. The
 * expectations rest on the exact seeded values, so a changed seed row has to be carried into them.
 */
#include "app/production/frmAQueryMake1.h"
#include "app/production/frmAQueryMake2.h"
#include "app/production/frmAQueryMake3.h"
#include "app/production/frmAQueryMake4.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

using qe::test::execute;

namespace {

// Five documents of each kind, of March 2024 and around it: the first with two lines, one on
// the month's last day, one just after the month, one of another (or an empty) customer,
// supplier or department and one without lines. The panel's third row tests a header column
// holding (1, 2, 1, 1, 3) in each kind; the item M10 lies between M1 and M2 as text.
void seedProduction()
{
    qe::test::clearTables({"T_MMakePlanh", "T_MMakePlani", "T_BOutMakeh", "T_BOutMakei",
                           "t_mrepairh", "t_mrepairi", "T_MScraph", "T_MScrapi"});
    // Documents 1 and 3 share customer, product and batch, so a criterion on C1 finds both unless
    // the dates shut out the April one. The empty customer of document 4 shows whether a blank
    // criterion or a data right drops such a row.
    execute(QStringLiteral(
        "insert into T_MMakePlanh (F_WoNo, F_WoDate, F_CustNo, F_ItemNo, F_ProdNo) values "
        "(1, '2024-03-01', 'C1', 'P1', 1), (2, '2024-03-31', 'C2', 'P2', 2), "
        "(3, '2024-04-01', 'C1', 'P1', 1), (4, '2024-03-10', '', 'P3', 1), "
        "(5, '2024-03-11', 'C3', 'P1', 3)"));
    execute(QStringLiteral(
        "insert into T_BOutMakeh (F_OrderOutNo, F_OrderoutDate, F_ProviderNo, F_BuYerID) values "
        "(1, '2024-03-01', 'S1', 'B1'), (2, '2024-03-31', 'S2', 'B2'), "
        "(3, '2024-04-01', 'S1', 'B1'), (4, '2024-03-10', '', 'B1'), (5, '2024-03-11', 'S3', "
        "'B3')"));
    // These lines have a batch column of their own, so they are written out here instead of using
    // the pairs below. In document and item they match those pairs, which lets the four reports
    // share their expected rows.
    execute(
        QStringLiteral("insert into T_BOutMakei (F_OrderOutNo, F_ProdNo, F_ItemNo) values "
                       "(1, 1, 'M1'), (1, 2, 'M2'), (2, 1, 'M1'), (3, 1, 'M3'), (4, 1, 'M10')"));
    const QString lines = QStringLiteral("(1, 'M1'), (1, 'M2'), (2, 'M1'), (3, 'M3'), (4, 'M10')");
    execute(QStringLiteral("insert into T_MMakePlani (F_WoNo, F_ItemNo) values ") + lines);
    execute(QStringLiteral("insert into t_mrepairi (F_RepairNo, F_ItemNo) values ") + lines);
    execute(QStringLiteral("insert into T_MScrapi (F_ScrapNo, F_ItemNo) values ") + lines);
    // Repair and scrap notes take the same values, so both column lists below must keep the order
    // number, date, department, maker of the note.
    const QString notes =
        QStringLiteral("(1, '2024-03-01', 'D1', 'T1'), (2, '2024-03-31', 'D2', 'T2'), "
                       "(3, '2024-04-01', 'D1', 'T1'), (4, '2024-03-10', 'D4', 'T1'), (5, "
                       "'2024-03-11', 'D3', 'T3')");
    execute(QStringLiteral("insert into t_mrepairh (F_RepairNo, F_RepairDate, F_DepartmentID, "
                           "F_Tabler) values ") +
            notes);
    execute(QStringLiteral("insert into T_MScraph (F_ScrapNo, F_ScrapDate, F_DepartmentId, "
                           "F_Tabler) values ") +
            notes);
}

// One report's window and the values the shared test bodies need for it. The strings must fit the
// seed: second[0] is the second row's value on documents 1 and 3, second[1] and third2 are found
// on document 2 alone.
struct Report {
    const char *name;
    std::function<frame::QueryGridWindow *()> create;
    const char *right;
    const char *header, *line; // the tables whose columns the grid shows, in this order
    const char *key;           // the document number
    const char *rightKind;     // the kind of data rights that limit it; "" for none
    const char *second[2];     // the second row's values on documents 1 and 2
    const char *third2;        // the third row's value on document 2
};

// Some tests pick a report by its index here: 0 is the notice report, whose item row works
// differently from the others. A new report can go at the end, but reordering breaks those tests.
const Report reports[] = {
    {"manufacturing notices",
     [] { return new prodapp::frmAQueryMake1; },
     "Map002",
     "T_MMakePlanh",
     "T_MMakePlani",
     "F_WoNo",
     "C",
     {"C1", "C2"},
     "2"},
    {"outsourced processing orders",
     [] { return new prodapp::frmAQueryMake2; },
     "Bap008",
     "T_BOutMakeh",
     "T_BOutMakei",
     "F_OrderOutNo",
     "S",
     {"S1", "S2"},
     "B2"},
    {"repair notes",
     [] { return new prodapp::frmAQueryMake3; },
     "Map006",
     "t_mrepairh",
     "t_mrepairi",
     "F_RepairNo",
     "",
     {"D1", "D2"},
     "T2"},
    {"production scrap notes",
     [] { return new prodapp::frmAQueryMake4; },
     "Map005",
     "T_MScraph",
     "T_MScrapi",
     "F_ScrapNo",
     "",
     {"D1", "D2"},
     "T2"},
};

class ProductionReports : public ::testing::Test {
protected:
    void SetUp() override { seedProduction(); }
    // Gives the rows as "document:item", parted by blanks. The notice report has two F_ItemNo
    // columns, the product and the material; the expected texts hold the material, as in "1:M1",
    // not "1:P1".
    static std::string run(qe::test::ReportWindowDriver &driver, const Report &report)
    {
        driver.run();
        return driver.rows({QString::fromLatin1(report.key), QStringLiteral("F_ItemNo")});
    }
    qe::test::MessageRecorder messages;
};

TEST_F(ProductionReports, EachListsTheLinesOfItsDocumentsWithTheHeaderColumnsFirst)
{
    for (const Report &report : reports) {
        qe::test::ReportWindowDriver driver(report.create, {report.right});
        driver.setCriteria("2024-03-01", "2024-03-31");
        // Document 3 falls out by its April date and document 5 because it has no lines; document
        // 2, on the month's last day, and document 4, with its empty customer or supplier, stay.
        EXPECT_EQ(run(driver, report), "1:M1 1:M2 2:M1 4:M10") << report.name;
        // The number of columns is read from the database, so the expectation follows the table
        // definitions when a column is added.
        const auto columns = [](const char *table) {
            return qe::test::scalar(
                       QStringLiteral("select count(*) from information_schema.columns where "
                                      "table_schema = database() and table_name = '%1'")
                           .arg(QString::fromLatin1(table)))
                .toInt();
        };
        const QStringList names = driver.columns();
        EXPECT_EQ(driver.headers().size(), columns(report.header) + columns(report.line))
            << report.name;
        EXPECT_EQ(names.value(0), QString::fromLatin1(report.key)) << report.name;
        // The key comes once from the header table and once from the line table; a count of 1
        // would mean that one table's columns are not all shown.
        EXPECT_EQ(names.count(QString::fromLatin1(report.key)), 2) << report.name;
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// Without a saved layout the notice report heads each column by its name in the result and a
// blank: the header's F_ItemNo and the line's are both headed "F_ItemNo ".
TEST_F(ProductionReports, TheNoticeHeadsItsColumnsByTheirNames)
{
    qe::test::ReportWindowDriver driver(reports[0].create, {reports[0].right});
    driver.setCriteria("2024-03-01", "2024-03-31");
    run(driver, reports[0]);
    driver.expectHeadedByNames();
    EXPECT_EQ(driver.columns().count(QStringLiteral("F_ItemNo")), 2);
}

// The statement box stands at the window's top right over the grid: a window as wide as its
// design shows the last run's statement there, at its right edge.
TEST_F(ProductionReports, AWindowAsWideAsItsDesignShowsTheStatementBox)
{
    qe::test::ReportWindowDriver driver(reports[0].create, {reports[0].right});
    driver.setCriteria("2024-03-01", "2024-03-31");
    run(driver, reports[0]);
    frame::QueryGridWindow &window = driver.window();
    window.resize(window.designedSize());
    auto *box = driver.control<QPlainTextEdit>("txtSql");
    ASSERT_NE(box, nullptr);
    EXPECT_LE(box->geometry().right(), window.width());
    EXPECT_GE(box->geometry().right(), window.width() - 10);
    // childAt gives the innermost widget at that point, which for a text box is normally its
    // viewport, hence the test for an ancestor. Were the grid stacked above the box, the grid or
    // one of its children would be found instead.
    QWidget *shown = window.childAt(box->geometry().center());
    EXPECT_TRUE(shown == box || box->isAncestorOf(shown))
        << (shown ? shown->metaObject()->className() : "nothing");
    EXPECT_EQ(box->toPlainText(), window.statement().sql);
}

TEST_F(ProductionReports, CriteriaFollowTheFromToRule)
{
    struct Case {
        const char *name;
        const char *from, *to;
        const char *box;
        int value; // 0, 1: the second row's value on document 1 or 2; 2: the third row's on 2
        const char *rows;
    };
    // Cases without dates also list the April document. A lone bound means equality: C1 as the
    // start gives documents 1 and 3 but not 2, and C2 as the end gives document 2 without the
    // lower C1.
    const Case cases[] = {
        {"start after end", "2024-03-31", "2024-03-01", "", 0, ""},
        {"second row from only", "", "", "txtGysS", 0, "1:M1 1:M2 3:M3"},
        {"second row to only: equal, not up to", "", "", "txtGysE", 1, "2:M1"},
        {"third row to only", "", "", "txtCgyE", 2, "2:M1"},
    };
    for (const Report &report : reports) {
        qe::test::ReportWindowDriver driver(report.create, {report.right});
        for (const Case &c : cases) {
            // The cases share one window, so the boxes must be empty again here: C1 left in
            // txtGysS beside C2 in txtGysE would list documents 1 to 3 instead of 2.
            driver.setCriteria(c.from, c.to);
            if (*c.box)
                driver.type(c.box, QString::fromLatin1(c.value < 2 ? report.second[c.value]
                                                                   : report.third2));
            EXPECT_EQ(run(driver, report), c.rows) << report.name << ": " << c.name;
        }
        driver.setCriteria("2024-03-01", "2024-03-31");
        // Blanks alone count as no criterion, so the plain March rows come back.
        driver.type("txtGysS", QStringLiteral("   "));
        EXPECT_EQ(run(driver, report), "1:M1 1:M2 2:M1 4:M10") << report.name << ": blanks";
        // The bounds are not swapped when they stand the wrong way round: from C2 to C1 finds
        // nothing.
        driver.type("txtGysS", QString::fromLatin1(report.second[1]));
        driver.type("txtGysE", QString::fromLatin1(report.second[0]));
        EXPECT_EQ(run(driver, report), "") << report.name << ": from after to";
    }
}

TEST_F(ProductionReports, TheItemRowTestsTheNoticesProductButTheOtherDocumentsLines)
{
    // P2 selects a whole notice by its header and so shows its line M1, while M2 on the other
    // reports selects single lines. The range M1 to M2 takes in M10, since items compare as text,
    // and leaves out M3.
    const std::tuple<int, const char *, const char *, const char *> cases[] = {
        {0, "P2", "", "2:M1"}, {0, "M2", "", ""}, // a material finds no notice
        {1, "M2", "", "1:M2"}, {1, "M1", "M2", "1:M1 1:M2 2:M1 4:M10"},
        {2, "", "M2", "1:M2"}, {3, "M1", "M2", "1:M1 1:M2 2:M1 4:M10"},
    };
    for (const auto &[index, from, to, rows] : cases) {
        const Report &report = reports[index];
        qe::test::ReportWindowDriver driver(report.create, {report.right});
        driver.setCriteria("", "");
        driver.type("txtWlS", QString::fromLatin1(from));
        driver.type("txtWlE", QString::fromLatin1(to));
        EXPECT_EQ(run(driver, report), rows) << report.name << ": " << from << ".." << to;
    }
}

TEST_F(ProductionReports, DataRightsOfItsKindLimitOnlyTheReportsThatHaveThem)
{
    for (const Report &report : reports) {
        qe::test::ReportWindowDriver driver(report.create, {report.right});
        driver.setCriteria("", "");
        driver.run();
        const QStringList headers = driver.headers();
        const bool limited = *report.rightKind != 0;
        // A report without data rights is tried with rows of kind C, held by U1 himself, to show
        // that even those leave its rows alone.
        const QString kind = limited ? QString::fromLatin1(report.rightKind) : QStringLiteral("C");
        const QString other = kind == u"C" ? QStringLiteral("S") : QStringLiteral("C");
        // For the notices this gives U1 a right of kind S and U2 one of kind C, both on C2.
        // Neither is a C right of U1, so every line must still be listed.
        execute(QStringLiteral("insert into t_dataright values ('U1', '%1', '%3'), "
                               "('U2', '%2', '%3')")
                    .arg(limited ? other : kind, kind, QString::fromLatin1(report.second[1])));
        EXPECT_EQ(run(driver, report), "1:M1 1:M2 2:M1 3:M3 4:M10")
            << report.name << ": rows of another kind or user limit nothing";
        if (!limited)
            continue;
        execute(QStringLiteral("insert into t_dataright values ('U1', '%1', '%2')")
                    .arg(kind, QString::fromLatin1(report.second[0])));
        // With a right on the first value alone, documents 1 and 3 remain; document 4 goes too, as
        // its empty or different value is not among the rights.
        EXPECT_EQ(run(driver, report), "1:M1 1:M2 3:M3") << report.name;
        EXPECT_EQ(driver.headers(), headers) << report.name << ": the same columns";
    }
}

} // namespace
