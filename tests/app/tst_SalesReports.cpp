/*
 * Runs the sales report windows against seeded tables and compares the text in their grids with
 * hand-computed results. A typical test seeds documents, opens a window, sets dates, boxes and
 * groupings through a ReportWindowDriver, runs the report and reads named columns back. Expected
 * rows are written with a colon between cells and a blank between rows. Tables, session user and
 * data rights are shared by the tests, so the seed functions empty what they fill and SetUp resets
 * the user and the rights. Tests of quiet runs also require that no message was shown.
 */
#include "app/sales/frmAQuerySales1.h"
#include "app/sales/frmAQuerySales10.h"
#include "app/sales/frmAQuerySales2.h"
#include "app/sales/frmAQuerySales3.h"
#include "app/sales/frmAQuerySales4.h"
#include "app/sales/frmAQuerySales5.h"
#include "app/sales/frmAQuerySales6.h"
#include "app/sales/frmAQuerySales7.h"
#include "app/sales/frmAQuerySales8.h"
#include "app/sales/frmAQuerySales9.h"
#include "app/sales/frmaquerysales11.h"
#include "app/shell/Session.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"

#include <QCheckBox>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

using namespace salesapp;
using qe::test::execute;
using qe::test::ReportWindowDriver;

namespace {

class SalesReports : public ::testing::Test {
protected:
    // The session is shared by the whole process, so the user is set again for each test; the data
    // rights inserted further down all name this U1 and would select nobody under another id. With
    // t_dataright empty the reports show every customer.
    void SetUp() override
    {
        qe::test::grantRunRights({"Bap005", "Bap006", "Wap004", "Wap005", "Aap057", "Aap082",
                                  "Aap083", "Aap084", "Aap085"});
        qe::test::clearTables({"t_dataright"});
        shell::Session::current().userId = QStringLiteral("U1");
    }
    // QPointer turns null once its window is destroyed, so this also holds when no window was
    // opened or it is already gone. It runs before the members are destroyed, so the recorder
    // outlives the window.
    void TearDown() override { delete window; }
    // Replaces the current window by a new one, which gives a report with no ticks or texts left
    // from an earlier case. A driver returned by an earlier call must not be used afterwards,
    // because its window has been deleted here.
    ReportWindowDriver open(const std::function<frame::QueryGridWindow *()> &make)
    {
        delete window;
        window = make();
        window->open();
        window->show();
        return ReportWindowDriver(*window);
    }

    // Collects the messages shown during a test. The list grows until clear() is called, so a
    // comparison with an exact list needs a clear() after each expected message.
    qe::test::MessageRecorder messages;
    QPointer<frame::QueryGridWindow> window;
};

// Describes one header and lines report: how to create its window, and the two tables, the shared
// document number column and the header's date column that seedDocuments needs to fill it.
struct DetailReport {
    std::function<frame::QueryGridWindow *()> make;
    const char *header, *lines, *key, *date;
};

// Four documents of each kind around March 2024 (the first on the first day's morning, the
// second on the last day's afternoon, the third at the next midnight, the fourth without
// lines) for customers C1 and C2.
void seedDocuments(const DetailReport &report)
{
    const QString h = QString::fromLatin1(report.header), i = QString::fromLatin1(report.lines),
                  key = QString::fromLatin1(report.key);
    // The same tables are seeded more than once in a run, so old rows go first; otherwise the
    // documents would be listed twice.
    execute(QStringLiteral("delete from %1").arg(h));
    execute(QStringLiteral("delete from %1").arg(i));
    execute(
        QStringLiteral("insert into %1 (%2, %3, F_CustNo, F_SalerID) values "
                       "(1, '2024-03-01 10:00', 'C1', 'S1'), (2, '2024-03-31 15:30', 'C2', 'S2'), "
                       "(3, '2024-04-01', 'C1', 'S1'), (4, '2024-03-10', 'C1', 'S1')")
            .arg(h, key, QString::fromLatin1(report.date)));
    // Document 4 is dated inside March but gets no line here, so it must never appear: these
    // reports list lines, not headers.
    execute(QStringLiteral("insert into %1 (%2, F_No, F_ItemNo) values "
                           "(1, '1', 'A1'), (1, '2', 'A2'), (2, '1', 'A1'), (3, '1', 'A3')")
                .arg(i, key));
}

// The period's last day counts only up to its midnight. With an end of 2024-03-31 document 2 at
// 15:30 is out; with 2024-04-01 it is in, and so is document 3, dated exactly at that midnight.
// Every case runs on all five reports.
TEST_F(SalesReports, DetailReportsListTheLinesOfTheirDocumentsWithinTheCustomerRights)
{
    const DetailReport reports[] = {
        {[] { return new frmAQuerySales1; }, "t_bpriceh", "t_bpricei", "F_QuotNo", "F_QuotDate"},
        {[] { return new frmAQuerySales2; }, "t_borderh", "t_borderi", "F_OrderNo", "F_OrderDate"},
        {[] { return new frmAQuerySales3; }, "t_wouth", "t_wouti", "F_OutNo", "F_OutDate"},
        {[] { return new frmAQuerySales4; }, "t_woutbackh", "t_woutbacki", "F_OutbkNo",
         "F_OutbkDate"},
        {[] { return new frmAQuerySales5; }, "t_oinv", "t_inv1", "F_OinvNo", "F_OinvDate"},
    };
    // One set of criteria and the lines it must leave. An empty string in box or right means that
    // the step is skipped, not that an empty value is entered.
    struct Case {
        const char *name;
        const char *to; // the period's last day; it begins on 2024-03-01
        const char *box, *text;
        const char *right; // a customer the user's data rights name, or none
        const char *rows;  // "document:item"
    };
    const char *const march = "2024-03-31", *const april1 = "2024-04-01";
    const Case cases[] = {
        {"the month: its first morning in, its last afternoon out", march, "", "", "",
         "1:A1 1:A2"},
        {"a day more: that afternoon in, the next midnight too", april1, "", "", "",
         "1:A1 1:A2 2:A1 3:A3"},
        {"customer from-box alone", april1, "txtGysS", "C2", "", "2:A1"},
        {"item selects lines", march, "txtWlS", "A2", "", "1:A2"},
        {"salesman to-box alone", march, "txtCgyE", "S1", "", "1:A1 1:A2"},
        {"the customers of the user's rights", april1, "", "", "C2", "2:A1"},
        {"a customer outside the rights", april1, "txtGysS", "C1", "C2", ""},
    };
    for (const DetailReport &report : reports) {
        seedDocuments(report);
        const QString key = QString::fromLatin1(report.key);
        for (const Case &c : cases) {
            // Rights inserted for the previous case would otherwise still narrow this one.
            qe::test::clearTables({"t_dataright"});
            // The second row has kind 'S' but names customer C1. It must not widen the customer
            // rights: with C2 as the 'C' row, only document 2 may be listed.
            if (*c.right)
                execute(QStringLiteral("insert into t_dataright values ('U1', 'C', '%1'), "
                                       "('U1', 'S', 'C1')")
                            .arg(QString::fromLatin1(c.right)));
            ReportWindowDriver shown = open(report.make);
            shown.setDates("2024-03-01", c.to);
            if (*c.box)
                shown.type(c.box, QString::fromLatin1(c.text));
            shown.run();
            // The number column is named as the table spells it; an empty result has no names.
            const QStringList heads = shown.columns();
            // The seed spells the key column in its own way while the result may differ in case,
            // hence the comparison without case. If the result has no columns the seeded spelling
            // is used, and the expected text is then empty.
            const auto number = std::ranges::find_if(
                heads, [&](const QString &h) { return h.compare(key, Qt::CaseInsensitive) == 0; });
            EXPECT_EQ(
                shown.rows({number == heads.end() ? key : *number, QStringLiteral("F_ItemNo")}),
                c.rows)
                << report.header << ": " << c.name;
        }
    }
    // Also covers the case with no matching lines: an empty result has to stay silent.
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// Orders of March 2024 and one of April: customers C1 (with two stored names), C2 and C3 (who
// is missing from the customer master), salesmen S1, S2 and S9 (who has no salesman row),
// items A1, A2 and A9 (who is missing from the item master).
void seedOrders()
{
    // The master tables are emptied too, because the gaps in them (S9, C3 and A9) are what the
    // grouping cases test; a leftover row would fill a gap.
    qe::test::clearTables({"t_borderh", "t_borderi", "t_bsaler", "t_bcustom", "t_ocrg",
                           "t_scountry", "t_sprovince", "t_eitem"});
    execute(QStringLiteral(
        "insert into t_borderh (F_OrderNo, F_OrderDate, F_CustNo, F_CustName, F_SalerID, "
        "F_Delivery, F_OrderType) values "
        "(1, '2024-03-05', 'C1', '客户甲', 'S1', 'D1', 'T1'), "
        "(2, '2024-03-20', 'C1', '客户甲二', 'S2', 'D2', 'T2'), "
        "(3, '2024-03-25', 'C2', '客户乙', 'S9', 'D1', 'T1'), "
        "(4, '2024-04-02', 'C1', '客户甲', 'S1', 'D1', 'T1'), "
        "(5, '2024-03-28', 'C3', '客户丙', 'S1', 'D1', 'T1')"));
    // Order 4 carries 100 pieces and 1000 in value, far more than the others, so a sum that
    // wrongly takes in April is obvious. Item A1 has two stored names, which must not split its
    // group.
    execute(QStringLiteral(
        "insert into t_borderi (F_OrderNo, F_No, F_ItemNo, F_ItemName, F_OrdQty, F_LcTotal) "
        "values (1, '1', 'A1', '品1', 2, 20), (1, '2', 'A2', '品2', 3, 30.5), "
        "(2, '1', 'A1', '品1改', 4, 40), (3, '1', 'A9', '品9', 1, 10), "
        "(4, '1', 'A1', '品1', 100, 1000), (5, '1', 'A2', '品2', 5, 50)"));
    execute(QStringLiteral("insert into t_bsaler (F_SalerID, F_Saler_1st) values "
                           "('S1', '张三'), ('S2', '李四')"));
    // C2 has the group G9, which gets no group row, and an empty city. Both customers use province
    // '01' under different countries, so the province code alone does not tell them apart.
    execute(QStringLiteral(
        "insert into t_bcustom (F_CustNo, F_GroupCode, F_CountryID, F_ProvinceID, F_CityName) "
        "values ('C1', 'G1', 'CN', '01', '苏州'), ('C2', 'G9', 'US', '01', '')"));
    execute(
        QStringLiteral("insert into t_ocrg (F_GroupCode, F_GroupName) values ('G1', '大客户')"));
    execute(QStringLiteral("insert into t_scountry (F_CountryID, F_CountryName) values "
                           "('CN', '中国'), ('US', '美国')"));
    execute(QStringLiteral("insert into t_sprovince (F_CountryID, F_ProvinceID, F_ProvinceName) "
                           "values ('CN', '01', '江苏'), ('US', '01', 'California')"));
    execute(QStringLiteral("insert into t_eitem (F_ItemNo, F_Type, F_ChildType) values "
                           "('A1', 'P', 'X'), ('A2', 'Q', 'X')"));
}

// Each case checks the column list, which shows the fixed order of the groupings whatever the
// order of ticks, and then the sums. For salesman S1 in March that is order 1 with 2 + 3 pieces
// and order 5 with 5, so 10 pieces, and 20 + 30.5 + 50 = 100.5.
TEST_F(SalesReports, AnalysesSumTheOrderLinesOfThePeriodByTheTickedGroupings)
{
    seedOrders();
    struct Case {
        const char *name;
        std::function<frame::QueryGridWindow *()> make;
        std::vector<const char *> ticks; // in the order the user ticks them
        const char *headers;
        const char *shown; // the columns read back
        const char *rows;
        const char *right = ""; // a customer the user's data rights name
    };
    const auto six = [] { return new frmAQuerySales6; };
    const auto eight = [] { return new frmAQuerySales8; };
    const auto nine = [] { return new frmAQuerySales9; };
    // Missing names and missing masters act differently. S9 and G9 keep their rows with an empty
    // name, but the flow report drops C3, leaving 5 + 4 = 9 pieces for C1 and 1 for C2, and the
    // structure report drops A9, leaving 5 + 4 + 5 = 14. By province alone the two '01' provinces
    // fall into one row of 9 + 1 = 10 pieces; ticking the country as well separates them.
    const Case cases[] = {
        {"statistics by salesman, one without a row",
         six,
         {"chkSales"},
         "F_SalerId F_Saler_1st 数量 金额",
         "F_SalerId F_Saler_1st 数量 金额",
         "S1:张三:10:100.5 S2:李四:4:40 S9::1:10"},
        {"statistics by item and customer: customer first",
         six,
         {"chkItem", "chkCust"},
         "F_CustNo F_CustName F_ItemNo F_ItemName 数量 金额",
         "F_CustNo F_ItemNo 数量 金额",
         "C1:A1:6:60 C1:A2:3:30.5 C2:A9:1:10 C3:A2:5:50"},
        {"statistics within the customer rights",
         six,
         {"chkCust"},
         "F_CustNo F_CustName 数量 金额",
         "F_CustNo F_CustName 数量",
         "C2:客户乙:1",
         "C2"},
        {"flow by city: customers missing from the master do not count",
         eight,
         {"chkCity"},
         "F_CityName 数量 金额",
         "F_CityName 数量 金额",
         ":1:10 苏州:9:90.5"},
        {"flow by group, one without a group row",
         eight,
         {"chkGroup"},
         "F_GroupCode F_GroupName 数量 金额",
         "F_GroupCode F_GroupName 数量",
         "G1:大客户:9 G9::1"},
        {"flow by delivery",
         eight,
         {"chkSend"},
         "F_Delivery 数量 金额",
         "F_Delivery 数量",
         "D1:6 D2:4"},
        {"flow by province alone: one row for equal numbers",
         eight,
         {"chkPro"},
         "F_ProvinceName 数量 金额",
         "数量 金额",
         "10:100.5"},
        {"flow by country and province",
         eight,
         {"chkPro", "chkCon"},
         "F_CountryID F_CountryName F_ProvinceName 数量 金额",
         "F_CountryID F_CountryName F_ProvinceName 数量",
         "CN:中国:江苏:9 US:美国:California:1"},
        {"flow by all five",
         eight,
         {"chkCity", "chkPro", "chkCon", "chkSend", "chkGroup"},
         "F_GroupCode F_GroupName F_Delivery F_CountryID F_CountryName F_ProvinceName "
         "F_CityName 数量 金额",
         "F_GroupCode F_Delivery 数量",
         "G1:D1:5 G1:D2:4 G9:D1:1"},
        {"structure by subclass: items missing from the master do not count",
         nine,
         {"chkImStype"},
         "F_ChildType 数量 金额",
         "F_ChildType 数量 金额",
         "X:14:140.5"},
        {"structure by item type and order type: order type first",
         nine,
         {"chkImType", "chkOdtype"},
         "F_OrderType F_Type 数量 金额",
         "F_OrderType F_Type 数量",
         "T1:P:2 T1:Q:8 T2:P:4"},
    };
    for (const Case &c : cases) {
        qe::test::clearTables({"t_dataright"});
        if (*c.right)
            execute(QStringLiteral("insert into t_dataright values ('U1', 'C', '%1')")
                        .arg(QString::fromLatin1(c.right)));
        // A new window for each case starts with no grouping ticked, so the ticks below are the
        // complete choice.
        ReportWindowDriver report = open(c.make);
        report.setDates("2024-03-01", "2024-03-31");
        for (const char *box : c.ticks)
            report.tick(box);
        report.run();
        // Compares all columns of the grid, whereas the row check below reads only the chosen
        // ones; an extra or misplaced column is caught here.
        EXPECT_EQ(report.columns().join(u' ').toStdString(), c.headers) << c.name;
        EXPECT_EQ(report.rows(QString::fromUtf8(c.shown).split(u' ')), c.rows) << c.name;
    }
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(SalesReports, TheOrderDetailIsHeadedByNamesWithEmptyDatesAsTheirTimeAndEveryCellPlainText)
{
    const auto make = [] { return new frmAQuerySales2; };
    seedDocuments({make, "t_borderh", "t_borderi", "F_OrderNo", "F_OrderDate"});
    execute(QStringLiteral("update t_borderi set F_Price = 12.5, F_DeliverDate = '2024-03-20' "
                           "where F_OrderNo = 1 and F_No = '1'"));
    ReportWindowDriver report = open(make);
    report.setDates("2024-03-01", "2024-03-31");
    report.run();

    report.expectHeadedByNames();
    EXPECT_EQ(report.rows({QStringLiteral("F_OrderNo"), QStringLiteral("F_No"),
                           QStringLiteral("F_DeliverDate"), QStringLiteral("F_Price")}),
              "1:1:2024-03-20:12.5 1:2:00:00:00:0")
        << "the empty date shows as its time alone";

    const qe::widgets::Grid &grid = window->grid();
    // Gives the horizontal part of a cell's alignment; the vertical flags are masked off so that
    // they cannot disturb the comparison. Model columns count from 0 and columnOf from 1, hence
    // the subtraction.
    const auto side = [&](const char *column) {
        const QModelIndex cell =
            grid.model()->index(0, report.columnOf(QString::fromLatin1(column)) - 1);
        return Qt::Alignment(cell.data(Qt::TextAlignmentRole).toInt()) & Qt::AlignHorizontal_Mask;
    };
    // Figures stand as every other text does.
    for (const char *column : {"F_Price", "F_OrderNo", "F_ItemNo", "F_DeliverDate"})
        EXPECT_EQ(side(column), Qt::AlignLeft) << column;
    // The columns keep the grid's own width: a fill widens none to its header or its values.
    const int date = report.columnOf(QStringLiteral("F_DeliverDate"));
    EXPECT_DOUBLE_EQ(grid.colWidth(date), qe::widgets::GridColumn().width);
}

// Without a saved layout every sales detail report heads each column by its name in the result
// and a blank.
TEST_F(SalesReports, EveryDetailReportHeadsItsColumnsByTheirNames)
{
    const DetailReport cases[] = {
        {[] { return new frmAQuerySales1; }, "t_bpriceh", "t_bpricei", "F_QuotNo", "F_QuotDate"},
        {[] { return new frmAQuerySales2; }, "t_borderh", "t_borderi", "F_OrderNo", "F_OrderDate"},
        {[] { return new frmAQuerySales3; }, "t_wouth", "t_wouti", "F_OutNo", "F_OutDate"},
        {[] { return new frmAQuerySales4; }, "t_woutbackh", "t_woutbacki", "F_OutbkNo",
         "F_OutbkDate"},
    };
    for (const DetailReport &c : cases) {
        // expectHeadedByNames fails without knowing which report it looks at; the trace adds the
        // lines table to the failure text.
        SCOPED_TRACE(c.lines);
        seedDocuments(c);
        ReportWindowDriver report = open(c.make);
        report.setDates("2024-03-01", "2024-03-31");
        report.run();
        report.expectHeadedByNames();
    }
    // The structure analysis groups by the item master's type, the item type.
    seedOrders();
    ReportWindowDriver structure = open([] { return new frmAQuerySales9; });
    structure.setDates("2024-03-01", "2024-03-31");
    structure.tick("chkImType");
    structure.run();
    EXPECT_EQ(structure.headers().value(0), QStringLiteral("F_Type"));
}

// Running with no box ticked gives exactly one message, leaves the criteria panel open and fills
// no rows. The dates are not set either, so the grouping is asked for before anything else is
// complained about.
TEST_F(SalesReports, AnAnalysisWithoutAGroupingOnlySaysSo)
{
    for (const auto &make : std::vector<std::function<frame::QueryGridWindow *()>>{
             [] { return new frmAQuerySales6; }, [] { return new frmAQuerySales8; },
             [] { return new frmAQuerySales9; }}) {
        ReportWindowDriver report = open(make);
        report.run();
        EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("你没有选择分组，请选择")));
        EXPECT_TRUE(window->panel().isVisible());
        EXPECT_EQ(window->grid().maxRows(), 0);
        // The next report is compared with a list of one message, so this one's has to go.
        messages.clear();
    }
}

// Follows one window through three runs. The columns are rebuilt for the grouping whenever rows
// arrive, and left alone when none do.
TEST_F(SalesReports, EachAnalysisRunWithRowsHeadsTheGridAfterItsGrouping)
{
    seedOrders();
    ReportWindowDriver report = open([] { return new frmAQuerySales6; });
    report.setDates("2024-03-01", "2024-03-31");
    report.tick("chkSales");
    report.run();
    // Row 0 is the header row. This caption, set by hand, must not survive the next run, which has
    // rows and another grouping.
    window->grid().setText(0, 1, QStringLiteral("业务员代码"));
    report.query();
    // The ticks last from run to run and a second tick takes one back: salesman is off after this
    // and only the item remains, as the expected headers show.
    report.tick("chkSales");
    report.tick("chkItem");
    report.run();
    EXPECT_EQ(report.headers().join(u' '), QStringLiteral("F_ItemNo F_ItemName 数量 金额"));
    report.query();
    // No order lies in 2025. The customer is ticked as well, yet its columns must not appear,
    // because the run finds no rows.
    report.setDates("2025-03-01", "2025-03-31");
    report.tick("chkCust");
    report.run();
    EXPECT_EQ(window->grid().maxRows(), 0);
    EXPECT_EQ(report.headers().join(u' '), QStringLiteral("F_ItemNo F_ItemName 数量 金额"))
        << "a run without rows keeps the columns it found";
}

// Orders of C1 in both periods, C2 only between them, C3 only before the earlier period, C4
// only on the chosen period's last day, C5 with nought before and something now, C6 only on
// the afternoon of that last day, past the period.
void seedGrowth()
{
    // Leaves the master tables alone, since the growth cases take customer names from the orders.
    qe::test::clearTables({"t_borderh", "t_borderi"});
    execute(QStringLiteral(
        "insert into t_borderh (F_OrderNo, F_OrderDate, F_CustNo, F_CustName, F_SalerID) values "
        "(11, '2023-03-02', 'C1', '甲', 'S1'), (12, '2024-03-10', 'C1', '甲', 'S1'), "
        "(13, '2023-09-15', 'C2', '乙', 'S1'), (14, '2023-03-01', 'C3', '丙', 'S1'), "
        "(15, '2024-03-31', 'C4', '丁', 'S2'), (16, '2023-04-01', 'C5', '戊', 'S2'), "
        "(17, '2024-03-01', 'C5', '戊', 'S2'), (18, '2024-03-31 15:00', 'C6', '己', 'S2')"));
    execute(QStringLiteral(
        "insert into t_borderi (F_OrderNo, F_No, F_ItemNo, F_OrdQty, F_LcTotal) values "
        "(11, '1', 'A1', 80, 800), (12, '1', 'A1', 60, 600), (12, '2', 'A2', 40, 400), "
        "(13, '1', 'A1', 5, 50), (14, '1', 'A1', 9, 90), (15, '1', 'A1', 3, 0.5), "
        "(16, '1', 'A1', 0, 0), (17, '1', 'A1', 2, 7.004), (18, '1', 'A1', 1, 1)"));
}

// The earlier period is the chosen one moved back by 365 days, not by a calendar year. Because of
// 29 February 2024, March 1st to 31st is compared with 2023-03-02 to 2023-04-01, so C1's order of
// March 2nd counts and C3's of March 1st does not.
TEST_F(SalesReports, GrowthComparesThePeriodWithTheOne365DaysEarlier)
{
    seedGrowth();
    ReportWindowDriver report = open([] { return new frmAQuerySales7; });
    // Each row's cells, by '|', sorted.
    const auto shown = [&] {
        // Rows run from 1 to below maxRows, as row 0 holds the headers, while columns run from 1
        // up to and including maxCols. Sorting makes the comparison independent of the order of
        // the rows.
        const qe::widgets::Grid &grid = window->grid();
        QStringList rows;
        for (int row = 1; row < grid.maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= grid.maxCols(); ++col)
                cells << grid.text(row, col);
            rows << cells.join(u'|');
        }
        rows.sort();
        return rows.join(u' ').toStdString();
    };
    // This period is too long as well, but only the missing grouping is reported, so that check
    // comes first.
    report.setDates("2022-01-01", "2023-12-31");
    report.run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("你没有选择分组，请选择")));
    messages.clear();
    report.tick("chkCust");
    // In a leap year these two dates are 365 days apart, which is already refused; the run over
    // 2023 below, 364 days apart, is accepted.
    report.setDates("2024-01-01", "2024-12-31");
    report.run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("日期不能超过365天，请确认")));
    EXPECT_TRUE(window->panel().isVisible());
    messages.clear();

    report.setDates("2024-03-01", "2024-03-31"); // against 2023-03-02 to 2023-04-01
    report.run();
    EXPECT_EQ(report.headers().join(u' '),
              QStringLiteral("F_CustNo F_CustName 上年数量 本期数量 增长% 上年金额 本期金额 增长%"));
    // C1 goes from 80 to 60 + 40 = 100, a growth of 20 / 80 = 25 %. C2 lies between the two
    // periods and still gets a row, with all six figures blank. Growth stays blank where the
    // earlier figure is missing (C4) or zero (C5), and 7.004 is shown with two decimals at most,
    // as 7. with its point.
    EXPECT_EQ(shown(), "C1|甲|80|100.|25|800.|1000.|25. C2|乙|||||| C4|丁||3.|||.5| "
                       "C5|戊|0|2.||.|7.|");

    report.query();
    // The customer box is still ticked from the run before, so these two add to it and the rows
    // are split by customer, item and salesman. A1 then falls from 80 to 60, which is -20 / 80 =
    // -25 %, and A2 has no earlier figure.
    report.tick("chkSales");
    report.tick("chkItem");
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C1')"));
    report.run();
    EXPECT_EQ(shown(), "C1|甲|A1||S1|80|60.|-25|800.|600.|-25. C1|甲|A2||S1||40.|||400.|")
        << "the customer, item and salesman keys within the user's customers";

    report.query();
    report.setDates("2023-01-01", "2023-12-31"); // 364 days apart: runs
    report.run();
    // The right to C1 is still in force, so the orders of C2, C3 and C5 in 2023 stay out. Nothing
    // lies in the period before, so its figures and the growth are blank.
    EXPECT_EQ(shown(), "C1|甲|A1||S1||80.|||800.|")
        << "the 2023 order of C1 is the chosen period's";
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// Two sales orders and the shipping lines that ship them. Order 1 (customer C1, salesman E1):
// line 1 of 5 A at 10 less 5 %, line 2 of 1 B at 2 at rate 7; order 2 (C2, E2): 2 A at 10;
// order 3 (C2, E2): 2 A at nothing. Note 1 (March 1st, salesman X) ships 3 of order 1 line 1
// at cost 8 with 2 spares and all of order 2 at cost 12; note 2 (March 31st) ships order 1
// line 2 at cost 10 and order 3 at cost 5; note 3 (April 1st) ships order 2 again.
void seedShipments()
{
    qe::test::clearTables({"T_BOrderh", "T_BOrderi", "T_WOuth", "t_wouti", "t_dataright"});
    execute(QStringLiteral(
        "insert into T_BOrderh (F_OrderNo, F_CustNo, F_CustName, F_SalerID) values "
        "(1, 'C1', 'Cust1', 'E1'), (2, 'C2', 'Cust2', 'E2'), (3, 'C2', 'Cust2', 'E2')"));
    execute(QStringLiteral(
        "insert into T_BOrderi (F_OrderNo, F_No, F_ItemNo, F_ItemName, F_OrdQty, F_Price, "
        "F_DisPerRow, F_Rate) values (1, '1', 'A', 'ItemA', 5, 10, 5, 1), "
        "(1, '2', 'B', 'ItemB', 1, 2, 0, 7), (2, '1', 'A', 'ItemA', 2, 10, 0, 1), "
        "(3, '1', 'A', 'ItemA', 2, 0, 0, 1)"));
    // The notes name customers and salesmen that differ from those of the orders they ship: X and
    // Y are on no order, and notes 1 and 2 belong to C1 though they also ship lines of C2. That
    // shows whether a report reads the order or the note.
    execute(QStringLiteral("insert into T_WOuth (F_OutNo, F_OutDate, F_CustNo, F_SalerID) values "
                           "(1, '2024-03-01', 'C1', 'X'), (2, '2024-03-31', 'C1', 'Y'), (3, "
                           "'2024-04-01', 'C2', 'Y')"));
    execute(QStringLiteral(
        "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_BaseCode, F_BaseLine, F_OutQty, "
        "F_OutbkQty, F_StockPrice) values (1, '1', 'A', 1, '1', 3, 2, 8), "
        "(1, '2', 'A', 2, '1', 2, 0, 12), (2, '1', 'B', 1, '2', 1, 0, 10), "
        "(2, '2', 'A', 3, '1', 2, 0, 5), (3, '1', 'A', 2, '1', 2, 0, 12)"));
}

// The sales reports of shipments, over the shipments seeded afresh for each test.
class ShipmentReports : public SalesReports {
protected:
    void SetUp() override
    {
        // The base has to run here explicitly, as this override replaces it; without the call the
        // user and the data rights would be left from an earlier test.
        SalesReports::SetUp();
        seedShipments();
    }
};

// The measure columns in the order in which the analysis shows them, after the columns of the
// chosen groupings.
const QStringList measures = {QStringLiteral("销售数量"), QStringLiteral("销售金额"),
                              QStringLiteral("送货数量"), QStringLiteral("成本金额"),
                              QStringLiteral("销售毛利"), QStringLiteral("销售毛利率")};

// Keeps one report window for all runs of a test, unlike the tests that call open(). The inherited
// window pointer stays null here, so TearDown has nothing to delete.
class GrossProfitAnalysis : public ShipmentReports {
protected:
    // As a member it is constructed before SetUp runs, that is, before the shipments are seeded
    // and the user is set. The expected figures therefore depend on data being read at run(), not
    // when the window is made.
    ReportWindowDriver driver{[] { return new frmAQuerySales10; }, {"Aap086"}};
    // Sets the groupings to exactly the given boxes. All three are cleared first because the
    // window lives on between cases and would keep the earlier ticks; an empty list leaves no
    // grouping.
    void tick(std::initializer_list<const char *> boxes)
    {
        for (const char *name : {"chkCust", "chkItem", "chkSales"})
            driver.control<QCheckBox>(name)->setChecked(false);
        for (const char *name : boxes)
            driver.control<QCheckBox>(name)->setChecked(true);
    }
};

// The ordered quantity and amount come from the order lines, the profit from what was shipped. For
// C2 the shipped value is 2 × 10 + 2 × 0 = 20 and the cost 2 × 12 + 2 × 5 = 34, so the profit is
// -14 and the rate -14 / 20 = -70 %. The third case ticks the boxes in reverse, and the columns
// still start with the customer.
TEST_F(GrossProfitAnalysis, GroupsByTheTickedBoxesInTheirFixedOrder)
{
    struct Case {
        std::initializer_list<const char *> boxes;
        QStringList groups;
        const char *rows; // the groups' keys and the six measures
    };
    const Case cases[] = {
        {{"chkCust"},
         {QStringLiteral("F_CustNo"), QStringLiteral("F_CustName")},
         // The worked example: 61.5 = 5 × 9.5 + 1 × 14; 34 = 3 × 8 + 1 × 10; 8.5 ÷ 42.5 = 20 %.
         "C1:Cust1:6:61.5:4:34.:8.5:20. C2:Cust2:4:20.:4:34.:-14.:-70."},
        {{"chkSales"},
         {QStringLiteral("F_SalerID")},
         "E1:6:61.5:4:34.:8.5:20. E2:4:20.:4:34.:-14.:-70."},
        {{"chkSales", "chkItem", "chkCust"},
         {QStringLiteral("F_CustNo"), QStringLiteral("F_CustName"), QStringLiteral("F_ItemNo"),
          QStringLiteral("F_ItemName"), QStringLiteral("F_SalerID")},
         "C1:Cust1:A:ItemA:E1:5:47.5:3:24.:4.5:15.79 C1:Cust1:B:ItemB:E1:1:14.:1:10.:4.:28.57 "
         "C2:Cust2:A:ItemA:E2:4:20.:4:34.:-14.:-70."},
    };
    for (const Case &c : cases) {
        tick(c.boxes);
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.run();
        EXPECT_EQ(driver.columns(), c.groups + measures);
        EXPECT_EQ(driver.rows(c.groups + measures), c.rows);
    }
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
}

// A shipping line without a recorded stock cost costs nothing: its shipped value still earns
// the group's gross profit, also where no line of the group has a cost.
TEST_F(GrossProfitAnalysis, AShippingLineWithoutCostAddsNothingToTheCost)
{
    // Removes the cost of both lines that ship order 1. Item A then costs 2 × 12 + 2 × 5 = 34
    // against a shipped value of 28.5 + 20 = 48.5, which leaves 14.5 or 29.9 %. A cost of zero is
    // shown as a lone point.
    execute(QStringLiteral("update t_wouti set F_StockPrice = null where F_ItemNo = 'B' "
                           "or (F_OutNo = 1 and F_No = '1')"));
    const struct {
        std::initializer_list<const char *> boxes;
        const char *rows; // the groups' keys and the six measures
    } cases[] = {
        // B's only line has no cost; A keeps order 2's cost of 12 and order 3's cost of 5.
        {{"chkItem"}, "A:9:67.5:7:34.:14.5:29.9 B:1:14.:1:.:14.:100."},
        // C1 ships A without a cost and B without a cost.
        {{"chkCust"}, "C1:6:61.5:4:.:42.5:100. C2:4:20.:4:34.:-14.:-70."},
    };
    for (const auto &c : cases) {
        tick(c.boxes);
        driver.setCriteria("2024-03-01", "2024-03-31");
        driver.run();
        // Reads the first group column only, so the customer's name is left out of the expected
        // text.
        EXPECT_EQ(driver.rows(driver.columns().mid(0, 1) + measures), c.rows);
    }
}

TEST_F(GrossProfitAnalysis, WithoutAGroupingItOnlySaysSo)
{
    tick({"chkItem"});
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    // Remembered from a run with rows, to prove that the refused run below changes nothing in the
    // grid.
    const QStringList headers = driver.headers();
    tick({});
    driver.run();
    EXPECT_EQ(messages.texts(), QStringList(QStringLiteral("你没有选择分组，请选择")));
    EXPECT_TRUE(driver.window().panel().isVisible());
    EXPECT_EQ(driver.headers(), headers) << "the grid keeps its columns";
    // The window still holds the statement of the item run, so no new one was put together without
    // a grouping.
    EXPECT_TRUE(driver.window().statement().sql.contains(u"i.F_ItemNo"));
}

// Here the date is that of the shipping note, while customer, salesman and item are those of the
// order. Salesman X, who is only on a note, therefore finds nothing. Empty dates set no limit: C2
// then has 2 + 2 + 2 = 6 pieces shipped, including note 3 of April.
TEST_F(GrossProfitAnalysis, CriteriaTestTheOrderAndTheShippingDate)
{
    // Each entry holds the first day, the last day, a box, its text and the expected rows. A
    // period that ends before it begins gives no rows. A single to-box matches its value exactly:
    // E2 leaves out E1, although E1 sorts before it.
    const std::tuple<const char *, const char *, const char *, const char *, const char *> cases[] =
        {
            {"2024-03-01", "2024-03-01", "", "", "C1:3 C2:2"},
            {"2024-03-02", "2024-04-01", "", "", "C1:1 C2:4"},
            {"2024-03-31", "2024-03-01", "", "", ""},
            {"", "", "txtCgyS", "X", ""}, // the salesman of the order, not of the note
            {"", "", "txtCgyE", "E2", "C2:6"},
            {"", "", "txtWlS", "B", "C1:1"},
            {"", "", "txtGysE", "C1", "C1:4"},
        };
    tick({"chkCust"});
    for (const auto &[from, to, box, text, rows] : cases) {
        // Besides setting the dates this has to drop the text of the previous case; with X still
        // in the salesman box the case of E2 could not find its 6 pieces.
        driver.setCriteria(from, to);
        if (*box)
            driver.type(box, QString::fromUtf8(text));
        driver.run();
        EXPECT_EQ(driver.rows({QStringLiteral("F_CustNo"), QStringLiteral("送货数量")}), rows)
            << from << " " << to << " " << box;
    }
    // Eight columns are the customer's number and name and the six measures.
    EXPECT_EQ(driver.headers().size(), 8) << "an empty result keeps the last columns";
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C2')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows({QStringLiteral("F_CustNo"), QStringLiteral("送货数量")}), "C2:6");
}

TEST_F(ShipmentReports, GrossProfitDetailShowsEachShippingLinesProfitAndRate)
{
    ReportWindowDriver driver([] { return new frmaquerysales11; }, {"Aap078"});
    driver.setCriteria("2024-03-01", "2024-03-31");
    driver.run();
    const QStringList headers = driver.headers();
    const QStringList names = driver.columns();
    EXPECT_EQ(headers.size(), 28);
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("F_OutNO"), QStringLiteral("F_OutDate"),
                                            QStringLiteral("F_CustNo")}));
    EXPECT_EQ(names.mid(19, 2),
              (QStringList{QStringLiteral("F_Outqty"), QStringLiteral("F_OutBkQty")}));
    EXPECT_EQ(headers.mid(26), (QStringList{QStringLiteral("销售毛利"), QStringLiteral("毛利率")}));
    driver.expectHeadedByNames();
    // Spares neither earn nor cost; a line sold for nothing has no rate.
    EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No"),
                           QStringLiteral("销售毛利"), QStringLiteral("毛利率")}),
              "1:1:4.5:15.79 1:2:-4:-20 2:1:4:28.57 2:2:-10:");

    // Unlike the grouped analysis, this report tests the note's own salesman and customer. X finds
    // both lines of note 1, even the one that ships an order of E2, and C2 finds only note 3,
    // although notes 1 and 2 ship orders of C2 too.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"txtCgyE", "X", "1:1 1:2"}, // the salesman of the note
        {"txtGysS", "C2", "3:1"},    // the customer of the note
        {"txtWlE", "B", "2:1"},
    };
    for (const auto &[box, text, rows] : cases) {
        driver.setCriteria("", "");
        driver.type(box, QString::fromLatin1(text));
        driver.run();
        EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No")}), rows) << box;
    }
    // The customer right is tested against the note as well, so only note 3 remains. The 'S' row
    // naming C1 must not bring back the notes of C1.
    execute(QStringLiteral("insert into t_dataright values ('U1', 'C', 'C2'), ('U1', 'S', 'C1')"));
    driver.setCriteria("", "");
    driver.run();
    EXPECT_EQ(driver.rows({QStringLiteral("F_OutNO"), QStringLiteral("F_No")}), "3:1");
    EXPECT_EQ(driver.headers(), headers);
}

} // namespace
