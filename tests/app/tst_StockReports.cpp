/*
 * Opens the eleven stock report windows on seeded tables and compares the rows in their grids with
 * lists written out in the tests. Reports 1 to 7 share one shape, a document header with lines,
 * and are described as data in reports[], which the loops below pass to the common helpers.
 * Reports 8 to 10 list the lines of stocktaking, scrap and outsourced stock-in notes, and report
 * 11 lists slow-moving stock; these use the two seed functions here. A ReportWindowDriver types
 * the criteria and runs the window, with query() called before each further run on the same
 * window.
 */
#include "app/warehouse/frmAQueryStock1.h"
#include "app/warehouse/frmAQueryStock10.h"
#include "app/warehouse/frmAQueryStock11.h"
#include "app/warehouse/frmAQueryStock2.h"
#include "app/warehouse/frmAQueryStock3.h"
#include "app/warehouse/frmAQueryStock4.h"
#include "app/warehouse/frmAQueryStock5.h"
#include "app/warehouse/frmAQueryStock6.h"
#include "app/warehouse/frmAQueryStock7.h"
#include "app/warehouse/frmAQueryStock8.h"
#include "app/warehouse/frmAQueryStock9.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"

#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using qe::test::execute;
using qe::test::ReportWindowDriver;

namespace {

// Written as SQL literals, quotes included: 'O''Neil' stands for the text O'Neil, the form in
// which the table entries below repeat it. The material issues use bare numbers instead, because
// that report compares its order batch as a number.
const char *const names[] = {"'R1'", "'O''Neil'", "'R1'", "'R2'", "'R1'"};

// The stock document reports: a header and its lines, for every user alike.
const qe::test::DocumentReport reports[] = {
    {"goods receipts",
     [] { return new stockapp::frmAQueryStock1; },
     "Aap025",
     "t_oign",
     "t_ign1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"goods issues",
     [] { return new stockapp::frmAQueryStock2; },
     "Aap026",
     "t_oige",
     "t_ige1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"production stock-in",
     [] { return new stockapp::frmAQueryStock3; },
     "Wap003",
     "T_WInStockh",
     "T_WInStocki",
     "F_ItemINo",
     "F_ItemIDate",
     "F_DepartNo",
     "F_Tabler",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil",
     "F_InIType",
     1,
     {2, 3}},
    {"finished-goods returns",
     [] { return new stockapp::frmAQueryStock4; },
     "Wap015",
     "T_WItemChkOuth",
     "t_witemchkouti",
     "F_ItemONo",
     "F_ItemODate",
     "F_ProviderNo",
     "F_Tabler",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"material issues",
     [] { return new stockapp::frmAQueryStock5; },
     "Wap016",
     "t_wtakeh",
     "t_wtakei",
     "F_TakeNo",
     "F_TakeDate",
     "F_DepartNo",
     "F_ProdNo",
     {"10", "20", "10", "30", "10"},
     "20"},
    {"material returns",
     [] { return new stockapp::frmAQueryStock6; },
     "Wap017",
     "t_wprodouth",
     "t_wprodouti",
     "F_RetNo",
     "F_RetDate",
     "F_DepartNo",
     "F_RetMan",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
    {"stock transfers",
     [] { return new stockapp::frmAQueryStock7; },
     "Aap027",
     "t_owtr",
     "t_wtr1",
     "F_DocNo",
     "F_DocDate",
     "F_User",
     "F_PartNo",
     {names[0], names[1], names[2], names[3], names[4]},
     "O'Neil"},
};

// Three stocktaking and scrap notes of March 2024 and around it (the second on the last day, the
// third just after the month, a fourth without lines), and outsourced stock-in
// notes shaped the same beside a purchase and an own-production note of the month.
void seedStockNotes()
{
    // Clearing t_dataright also removes the supplier row that SetUp() gave U1. If it stayed,
    // report 10 would limit U1 to supplier P9 and show none of the notes seeded here.
    qe::test::clearTables({"T_WCheckh", "T_WChecki", "t_wscraph", "t_wscrapi", "T_WInStockh",
                           "T_WInStocki", "t_dataright"});
    execute(QStringLiteral("insert into T_WCheckh (F_ChkNo, F_ChkDate, F_Tabler, F_Flags) values "
                           "(1, '2024-03-01 10:00', 'T1', 0), (2, '2024-03-31', 'T2', 1), "
                           "(3, '2024-04-01', 'T1', 0), (4, '2024-03-10', 'T1', 0)"));
    // F_EmpID is set crosswise to the header's F_Tabler: note 1 is prepared by T1 and counted by
    // T2, note 2 the other way round. A search for T2 must therefore give 2:A1; reading F_EmpID
    // instead would give 1:A1 1:A2.
    execute(QStringLiteral(
        "insert into T_WChecki (F_ChkNo, F_ItemNo, F_PlaceID, F_EmpID, F_AccQty, F_ChkQty) values "
        "(1, 'A1', 'P1', 'T2', 5, 4), (1, 'A2', 'P1', 'T2', 1, 1), (2, 'A1', 'P1', 'T1', 2, 3), "
        "(3, 'A3', 'P1', 'T1', 1, 1)"));
    execute(QStringLiteral(
        "insert into t_wscraph (F_ScrapNo, F_ScrapDate, F_Tabler) values "
        "(1, '2024-03-01 10:00', 'T1'), (2, '2024-03-31', 'T2'), (3, '2024-04-01', 'T1'), "
        "(4, '2024-03-10', 'T1')"));
    execute(QStringLiteral("insert into t_wscrapi (F_ScrapNo, F_ItemNo, F_ScrapQty) values "
                           "(1, 'A1', 1), (1, 'A2', 1), (2, 'A1', 1), (3, 'A3', 1)"));
    // Notes 5 and 6 lie inside the month and share V1 and B1 with note 1, so nothing but their
    // F_InIType of 3 and 1 keeps items A4 and A5 out of report 10, which lists type 2.
    execute(QStringLiteral(
        "insert into T_WInStockh (F_ItemINo, F_ItemIDate, F_InIType, F_DepartNo, F_BuYerID) "
        "values (1, '2024-03-01 10:00', 2, 'V1', 'B1'), (2, '2024-03-31', 2, 'V2', 'B2'), "
        "(3, '2024-04-01', 2, 'V1', 'B1'), (5, '2024-03-15', 3, 'V1', 'B1'), "
        "(6, '2024-03-15', 1, 'V1', 'B1')"));
    execute(QStringLiteral("insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo) values "
                           "(1, 1, 'A1'), (1, 2, 'A2'), (2, 1, 'A1'), (3, 1, 'A3'), "
                           "(5, 1, 'A4'), (6, 1, 'A5')"));
}

class StockReports : public qe::test::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        qe::test::grantRunRights({"Aap025", "Aap026", "Wap003", "Wap015", "Wap016", "Wap017",
                                  "Aap027", "Wap011", "Wap018", "Aap087"});
        qe::test::clearTables({"t_dataright"});
        // Supplier rights do not narrow a stock document report.
        execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'P9')"));
    }
};

TEST_F(StockReports, EachListsTheLinesOfItsDocuments)
{
    // The messages are checked once after the loop, so a message raised by any of these reports
    // fails the test.
    for (const auto &report : reports)
        qe::test::checkDocumentReport(report);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(StockReports, TextRangesCompareAsTextAndOrderBatchesAsNumbers)
{
    // Compared as text, P1 to P10 leaves out P2 to P9. Compared as text, 9 to 10 would be an empty
    // range, since "9" sorts after "10", so the expected rows appear only if the batch is compared
    // as a number.
    const std::tuple<const qe::test::DocumentReport *, const char *, const char *, const char *,
                     const char *>
        cases[] = {
            // A10 sorts before A9 as text; an order batch 10 lies between 9 and 10 as a number.
            {&reports[0], "txtGysS", "P1", "P10", "1 1 4"},
            {&reports[4], "txtCgyS", "9", "10", "1 1 3"},
            {&reports[4], "txtCgyS", "11", "30", "2 4"},
        };
    for (const auto &[report, box, from, to, rows] : cases) {
        SCOPED_TRACE(report->name);
        qe::test::seedDocuments(*report);
        // The QPointer turns null if the window is destroyed earlier, and the delete at the end of
        // the loop then does nothing.
        QPointer<frame::QueryGridWindow> window(report->open());
        window->open();
        window->show();
        ReportWindowDriver d(*window);
        d.setDates("", "");
        d.type(box, QString::fromLatin1(from));
        // The to-box is named like the from-box with E for S, so txtGysS gives txtGysE. The
        // replacement changes each capital S, which works because these names have just one.
        d.type(QByteArray(box).replace('S', 'E').constData(), QString::fromLatin1(to));
        d.run();
        EXPECT_EQ(d.rowsAt({1}), rows) << from << ".." << to;
        delete window.data();
    }
}

TEST_F(StockReports, DetailReportsListTheLinesOfTheirNotes)
{
    seedStockNotes();
    struct Case {
        const char *window;
        const char *name;
        const char *box; // the criterion typed into, and its text
        const char *text;
        const char *rows; // "note:item"
    };
    // A from-box filled alone stands for that single value: item A1 does not bring in A2, nor
    // buyer B1 the note of B2. The blanks around V2 have to be trimmed for the supplier to match.
    const Case cases[] = {
        {"8", "the month, its first morning and its last day", "", "", "1:A1 1:A2 2:A1"},
        {"8", "a note number alone: that note", "txtGysS", "2", "2:A1"},
        {"8", "the item selects lines", "txtWlS", "A1", "1:A1 2:A1"},
        {"8", "the counter is the note's preparer", "txtCgyS", "T2", "2:A1"},
        {"9", "the month", "", "", "1:A1 1:A2 2:A1"},
        {"9", "the preparer as the to-box alone", "txtCgyE", "T1", "1:A1 1:A2"},
        {"10", "outsourced notes only", "", "", "1:A1 1:A2 2:A1"},
        {"10", "the supplier", "txtGysS", " V2 ", "2:A1"},
        {"10", "the buyer", "txtCgyS", "B1", "1:A1 1:A2"},
    };
    // Pairs each window with the way to open it and the column that holds its note number. at()
    // throws for an unknown key, so a case for another window needs an entry here first.
    const std::map<std::string, std::pair<std::function<void()>, const char *>> windows = {
        {"8", {[&] { open<stockapp::frmAQueryStock8>(); }, "F_ChkNo"}},
        {"9", {[&] { open<stockapp::frmAQueryStock9>(); }, "F_ScrapNo"}},
        {"10", {[&] { open<stockapp::frmAQueryStock10>(); }, "F_ItemINo"}},
    };
    for (const Case &c : cases) {
        const auto &[opening, noteColumn] = windows.at(c.window);
        // The window of the case before goes first; opening() then puts the new one in its place,
        // which is why the driver is built only afterwards.
        delete window;
        opening();
        ReportWindowDriver report(*window);
        report.setDates("2024-03-01", "2024-03-31");
        if (*c.box)
            report.type(c.box, QString::fromLatin1(c.text));
        report.run();
        EXPECT_EQ(report.rows({QString::fromLatin1(noteColumn), QStringLiteral("F_ItemNo")}),
                  c.rows)
            << c.window << ": " << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(StockReports, OutsourcedStockInIsLimitedToTheSuppliersOfAUserWithSupplierRows)
{
    seedStockNotes();
    ReportWindowDriver report = open<stockapp::frmAQueryStock10>();
    report.setDates("2024-03-01", "2024-03-31");
    const QStringList key = {QStringLiteral("F_ItemINo"), QStringLiteral("F_ItemNo")};
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'V1'), ('U2', 'S', 'V1')"));
    report.run();
    EXPECT_EQ(report.rows(key), "1:A1 1:A2 2:A1") << "customer rows and other users' limit nothing";
    const QStringList columns = report.headers();
    // This row is added while the window is open and must narrow the very next run, so the limits
    // cannot be read just once at opening. The headers are compared as well, because the limit may
    // not change the columns shown.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'V2')"));
    report.query();
    report.run();
    EXPECT_EQ(report.rows(key), "2:A1");
    EXPECT_EQ(report.headers(), columns);
    report.query();
    // A typed supplier cannot widen the limit. V1 has notes in the month, but U1 is held to V2,
    // and no note meets both conditions.
    report.type("txtGysS", QStringLiteral("V1"));
    report.run();
    EXPECT_EQ(report.rows(key), "");
}

// Without a saved layout every stock document report heads each column by its name in the
// result and a blank: a finished-goods return's F_ProviderNo, F_Source and F_Tabler among them.
TEST_F(StockReports, EveryDocumentReportHeadsItsColumnsByTheirNames)
{
    // Each report gets its own seed and a new window, and the trace names the one that failed.
    for (const qe::test::DocumentReport &report : reports) {
        SCOPED_TRACE(report.name);
        qe::test::seedDocuments(report);
        QPointer<frame::QueryGridWindow> window(report.open());
        window->open();
        window->show();
        ReportWindowDriver d(*window);
        d.setDates("2024-03-01", "2024-03-31");
        d.run();
        d.expectHeadedByNames();
        delete window.data();
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// Stock rows dated in days before today: each row is "item:place", with quantities zero,
// negative and just above zero, the empty date, and an item and a place missing from their
// masters.
void seedStock()
{
    qe::test::clearTables({"T_EItem", "T_WPlace", "T_WStockQtyi"});
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName, F_ChildType) values "
                           "('A1', '螺栓', 'S1'), ('A2', '螺母', 'S2'), ('A3', '销', '')"));
    execute(QStringLiteral("insert into T_WPlace (F_PlaceID, F_PlaceName) values "
                           "('P1', '主仓'), ('P2', '副仓')"));
    // Ages are counted back from curdate(), so the expected rows do not depend on the day of the
    // run. A9 and P9 are old enough to be listed; only their absence from the master tables keeps
    // them out.
    execute(QStringLiteral(
        "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay) values "
        "('A1', 'P1', 5, curdate() - interval 90 day), ('A1', 'P2', 0, curdate() - interval 89 "
        "day), "
        "('A2', 'P1', -2, '1899-12-30'), ('A2', 'P2', 0.001, curdate() - interval 200 day), "
        "('A3', 'P1', 0, curdate() - interval 100 day), ('A9', 'P1', 1, curdate() - interval 300 "
        "day), "
        "('A1', 'P9', 1, curdate() - interval 300 day)"));
}

TEST_F(StockReports, SlowMovingStockListsTheRowsLastReceivedOnOrBeforeTheCutOff)
{
    seedStock();
    ReportWindowDriver report = open<stockapp::frmAQueryStock11>();
    // Today comes from the database because the rows were dated by its curdate(); the date of the
    // machine running the test could differ.
    const QDate today = qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    EXPECT_EQ(report.control<qe::widgets::DateEdit>("txtRqS")->value().toDate(),
              today.addDays(-90));
    EXPECT_FALSE(report.control<qe::widgets::DateEdit>("txtRqE")->isVisible());
    const QStringList key = {QStringLiteral("物料代码"), QStringLiteral("仓库储位")};
    // Run with the criteria the window opens with. A1 at P1, exactly 90 days old, is listed, so
    // the cut-off day itself counts; A1 at P2, 89 days old, is not.
    report.run();
    EXPECT_EQ(report.rows(key), "A1:P1 A2:P1 A2:P2 A3:P1") << "straight after opening";
    EXPECT_EQ(report.headers(), QString::fromUtf8("物料代码 物料名称 物料子类 仓库储位 储位名称 "
                                                  "库存数量 最后来料日期")
                                    .split(u' '));

    struct Case {
        const char *name;
        int daysBack;
        std::vector<std::pair<const char *, const char *>> boxes;
        bool hideZero;
        const char *rows;
    };
    // At 101 days A1:P1 and A3:P1, 90 and 100 days old, drop out, while A2 stays with 200 days and
    // the empty date. Hiding zero stock removes the 0 of A3:P1 and the -2 of A2:P1 but keeps
    // 0.001, so the quantity is tested as greater than zero and not rounded first.
    const Case cases[] = {
        {"a day later takes in the next row", 89, {}, false, "A1:P1 A1:P2 A2:P1 A2:P2 A3:P1"},
        {"earlier cut-off", 101, {}, false, "A2:P1 A2:P2"},
        {"zero and negative hidden", 90, {}, true, "A1:P1 A2:P2"},
        {"place from-box alone: that place", 90, {{"txtGysS", "P2"}}, false, "A2:P2"},
        {"place to-box alone: that place", 90, {{"txtGysE", "P1"}}, false, "A1:P1 A2:P1 A3:P1"},
        {"subclass range leaves out the empty one",
         90,
         {{"txtCgyS", "S1"}, {"txtCgyE", "S2"}},
         false,
         "A1:P1 A2:P1 A2:P2"},
        {"item", 90, {{"txtWlS", "A2"}}, false, "A2:P1 A2:P2"},
    };
    for (const Case &c : cases) {
        report.query();
        // One window serves all the cases, so criteria left from the last one would narrow the
        // next. The tick must not carry over either: the place P1 case expects the negative A2:P1
        // and the zero A3:P1 again.
        report.clearBoxes();
        report.control<qe::widgets::DateEdit>("txtRqS")->setValue(
            qe::OleDate::fromDate(today.addDays(-c.daysBack)));
        for (const auto &[box, text] : c.boxes)
            report.type(box, QString::fromLatin1(text));
        if (c.hideZero)
            report.tick("chkStock0");
        report.run();
        EXPECT_EQ(report.rows(key), c.rows) << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

} // namespace
