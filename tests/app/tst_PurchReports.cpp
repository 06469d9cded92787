#include "app/purchasing/frmAQueryCaiGou2.h"
#include "app/purchasing/frmAQueryCaiGou3.h"
#include "app/purchasing/frmAQueryCaiGou4.h"
#include "app/purchasing/frmAQueryCaiGou5.h"
#include "app/purchasing/frmAQueryCaiGou6.h"
#include "app/purchasing/frmAQueryCaiGou7.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ReportWindowDriver.h"

#include <QFrame>
#include <QLabel>

using qe::test::execute;
using qe::test::ReportWindowDriver;

namespace {

// The purchasing detail reports: each a header and its lines under the supplier data rights.
const qe::test::DocumentReport detailReports[] = {
    {"purchase orders",
     [] { return new purchapp::frmAQueryCaiGou2; },
     "Cap007",
     "T_CPurh",
     "T_CPuri",
     "F_PurNo",
     "F_PurDate",
     "F_ProviderNo",
     "F_BuYerID",
     {"'B1'", "'O''Neil'", "'B1'", "'B2'", "'B1'"},
     "O'Neil"},
    {"purchase stock-in",
     [] { return new purchapp::frmAQueryCaiGou3; },
     "Wap003",
     "T_WInStockh",
     "T_WInStocki",
     "F_ItemINo",
     "F_ItemIDate",
     "F_DepartNo",
     "F_BuYerID",
     {"'B1'", "'O''Neil'", "'B1'", "'B2'", "'B1'"},
     "O'Neil",
     "F_InIType",
     3,
     {1, 2}},
    {"purchase returns",
     [] { return new purchapp::frmAQueryCaiGou4; },
     "Wap014",
     "T_WPurOuth",
     "T_WPurOuti",
     "F_BackNo",
     "F_BackDate",
     "F_ProviderNo",
     "F_BuYerID",
     {"'B1'", "'O''Neil'", "'B1'", "'B2'", "'B1'"},
     "O'Neil"},
    {"A/P invoices",
     [] { return new purchapp::frmAQueryCaiGou5; },
     "Aap058",
     "t_Opch",
     "t_pch1",
     "F_PchNo",
     "F_PchDate",
     "F_ProviderNo",
     "F_BuYerID",
     {"'B1'", "'O''Neil'", "'B1'", "'B2'", "'B1'"},
     "O'Neil"},
};

class PurchReports : public qe::test::ReportWindowTest {
protected:
    void SetUp() override
    {
        ReportWindowTest::SetUp();
        qe::test::clearTables({"t_dataright"});
        qe::test::grantRunRights({"Cap007", "Wap003", "Wap014", "Aap058", "Aap080", "Aap081"});
    }
};

TEST_F(PurchReports, DetailReportsListTheLinesOfTheirDocuments)
{
    for (const auto &report : detailReports)
        qe::test::checkDocumentReport(report);
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(PurchReports, DetailReportsShowOnlyTheUsersSuppliers)
{
    for (const auto &report : detailReports) {
        SCOPED_TRACE(report.name);
        qe::test::seedDocuments(report);
        execute(QStringLiteral("delete from t_dataright"));
        window = report.open();
        window->open();
        window->show();
        ReportWindowDriver d(*window);
        const auto shown = [&] {
            d.run();
            return d.rowsAt({d.columnOf(QString::fromLatin1(report.key))});
        };
        d.setDates("2024-03-01", "2024-03-31");
        execute(
            QStringLiteral("insert into t_dataright values ('U1', 'C', 'P2'), ('U2', 'S', 'P2')"));
        EXPECT_EQ(shown(), "1 1 2 3") << "rows of customers or of others limit nothing";
        const int columns = window->grid().maxCols();
        execute(
            QStringLiteral("insert into t_dataright values ('U1', 'S', 'P1'), ('U1', 'S', 'P3')"));
        EXPECT_EQ(shown(), "1 1 3");
        EXPECT_EQ(window->grid().maxCols(), columns);
        d.type("txtGysS", QStringLiteral("P2"));
        EXPECT_EQ(shown(), "");
        delete window.data();
    }
}

// Without a saved layout every detail report heads each column by its name in the result and a
// blank; a name the header and its lines share heads both of its columns.
TEST_F(PurchReports, EveryDetailReportHeadsItsColumnsByTheirNames)
{
    for (const qe::test::DocumentReport &report : detailReports) {
        SCOPED_TRACE(report.name);
        qe::test::seedDocuments(report);
        window = report.open();
        window->open();
        window->show();
        ReportWindowDriver d(*window);
        d.setDates("2024-03-01", "2024-03-31");
        d.run();
        d.expectHeadedByNames();
        delete window.data();
    }
}

// Open order lines of 2024 and the next year's first day: order 1 with lines 1 (open), 2
// (closed), 3 (cancelled) and 10 (open, delivered in full); order 2 with line 1 (open, due
// on the year's last day at midnight, no spare quantity) and line 2 (open, next year).
void seedOpenLines()
{
    qe::test::clearTables({"T_CPurh", "T_CPuri", "t_dataright"});
    execute(QStringLiteral("insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, F_BuYerID) "
                           "values (1, '2024-01-05', 'P1', 'B1'), (2, '2024-02-01', ' P2', 'B2')"));
    execute(QStringLiteral(
        "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_Status, F_PurQty, F_BkQty, F_SendQty, "
        "F_DeliverDate) values "
        "(1, '1', 'A1', 2, 10, 1, 4.5, '2024-03-01'), (1, '2', 'A2', 1, 10, 0, 0, '2024-03-01'), "
        "(1, '3', 'A3', 3, 10, 0, 0, '2024-03-01'), (1, '10', 'A4', 2, 5, 1, 7, '2024-06-01'), "
        "(2, '1', 'A1', 2, 3, 0, 0, '2024-12-31'), (2, '2', 'A1', 2, 3, 0, 0, "
        "'2025-01-01')"));
}

TEST_F(PurchReports, OverdueOrdersListOpenLinesInOrderWithWhatIsOwed)
{
    seedOpenLines();
    ReportWindowDriver d = open<purchapp::frmAQueryCaiGou6>();
    d.setDates("2024-01-01", "2024-12-31");
    d.run();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxCols(), 28);
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("采购单号 "));
    EXPECT_EQ(grid.text(0, 14), QStringLiteral("欠交数量 "));
    EXPECT_EQ(grid.text(0, 28), QStringLiteral("备注 "));
    // Line numbers are text: line 10 sorts right after line 1.
    EXPECT_EQ(d.rowsAt({1, 6, 14}, false), "1:1:6.5 1:10:-1 2:1:3");
    EXPECT_EQ(grid.text(grid.maxRows(), 1), QString()) << "the totals row stays empty";

    // Blanks count in a typed supplier number; blanks alone add no condition.
    const std::pair<const char *, const char *> suppliers[] = {
        {"P2", ""}, {" P2", "2:1"}, {"   ", "1:1 1:10 2:1"}};
    for (const auto &[typed, rows] : suppliers) {
        d.type("txtCustStat", QString::fromLatin1(typed));
        d.run();
        EXPECT_EQ(d.rowsAt({1, 6}, false), rows) << '"' << typed << '"';
    }
    // "查询" brings the panel back over the rows; a header double-click neither sorts nor
    // edits a filled grid.
    d.query();
    EXPECT_TRUE(window->panel().isVisible());
    EXPECT_EQ(grid.maxRows(), 4);
    window->spdsql_DblClick(1, 0);
    EXPECT_EQ(d.rowsAt({1, 6}, false), "1:1 1:10 2:1");
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();
}

TEST_F(PurchReports, OverdueOrdersOpenOnTheWholeYearAndHeadEveryRun)
{
    ReportWindowDriver d = open<purchapp::frmAQueryCaiGou6>();
    const int year = qe::test::scalar(QStringLiteral("select year(curdate())")).toInt();
    EXPECT_EQ(d.control<qe::widgets::DateEdit>("StarDate")->value().toDate(), QDate(year, 1, 1));
    EXPECT_EQ(d.control<qe::widgets::DateEdit>("enddate")->value().toDate(), QDate(year, 12, 31));
    EXPECT_EQ(d.control<QLabel>("Label1")->text(), QStringLiteral("预交日期"));
    EXPECT_EQ(d.control<QLabel>("Label3")->text(), QStringLiteral("物料编码"));
    EXPECT_EQ(d.control<QLineEdit>("txtCgyS"), nullptr) << "three rows";
    // The controls carry the design's names: the rows' boxes, their "到" labels and "查询".
    for (const char *box : {"txtCustStat", "txtCustEnd", "txtEitemStat", "txteitemEnd"})
        EXPECT_NE(d.control<QLineEdit>(box), nullptr) << box;
    for (const char *label : {"Label4", "Label5", "Label6"})
        EXPECT_EQ(d.control<QLabel>(label)->text(), QStringLiteral("到")) << label;
    EXPECT_EQ(d.control<QPushButton>("cmdcx")->text(), QStringLiteral("查询"));

    seedOpenLines();
    d.setDates("2024-01-01", "2024-12-31");
    window->grid().setMaxCols(2);
    window->grid().setText(0, 1, QStringLiteral("saved"));
    d.run();
    EXPECT_EQ(window->grid().text(0, 1), QStringLiteral("采购单号 "));
}

// Lines of four orders: item A1 from P1 in two currencies and from P2; prices 10 and 20 on
// 3 March, 9.5 and 12 on 5 March; a cancelled line counted; a line of an unknown item and
// one ordered before the range left out.
TEST_F(PurchReports, PriceAnalysisGroupsByItemSupplierAndCurrency)
{
    qe::test::clearTables({"T_CPurh", "T_CPuri", "T_EItem", "t_dataright"});
    execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemDesc, F_ChildType, F_Unit) "
                           "values ('A1', 'D1', 'T1', 'PCS')"));
    execute(QStringLiteral(
        "insert into T_CPurh (F_PurNo, F_PurDate, F_ProviderNo, F_ProviderName) values "
        "(1, '2024-03-03', 'P1', 'N1'), (2, '2024-03-05', 'P1', 'N1'), "
        "(3, '2024-03-04', 'P2', 'N2'), (4, '2024-02-28', 'P1', 'N1')"));
    execute(QStringLiteral(
        "insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_ItemName, F_CurrencyID, F_Price, "
        "F_PurQty, F_Status, F_DeliverDate) values "
        "(1, '1', 'A1', 'I1', 'RMB', 10, 100, 1, '2024-03-10'), "
        "(1, '2', 'A1', 'I1', 'RMB', 20, 1, 3, '2024-03-10'), "
        "(2, '1', 'A1', 'I1', 'RMB', 12, 1, 2, '2024-03-10'), "
        "(2, '2', 'A1', 'I1', 'RMB', 9.5, 1, 2, '2024-03-10'), "
        "(2, '3', 'A1', 'I1', 'USD', 2, 1, 2, '2024-03-10'), "
        "(2, '4', 'B9', 'X', 'RMB', 99, 1, 2, '2024-03-10'), "
        "(3, '1', 'A1', 'I1', 'RMB', 11, 1, 2, '2024-03-10'), "
        "(4, '1', 'A1', 'I1', 'RMB', 1, 1, 2, '2024-03-10')"));
    ReportWindowDriver d = open<purchapp::frmAQueryCaiGou7>();
    qe::widgets::Grid &grid = window->grid();
    ASSERT_EQ(grid.maxCols(), 13);
    EXPECT_EQ(grid.text(0, 12), QStringLiteral("最新价"));
    EXPECT_EQ(d.control<QLabel>("Label4")->text(), QStringLiteral("货币"));

    // A cell type the layout gives the latest date stays; the field columns become static.
    qe::widgets::GridCellFormat dateCells = grid.column(13).format;
    dateCells.type = qe::widgets::GridCellType::ComboBox;
    grid.setColumnFormat(13, dateCells);
    d.setDates("2024-03-01", "2024-03-31");
    d.run();
    EXPECT_EQ(grid.text(0, 13), QStringLiteral("最新日期")) << "the designed headings stay";
    EXPECT_EQ(grid.column(12).format.type, qe::widgets::GridCellType::Static);
    EXPECT_EQ(grid.column(13).format.type, qe::widgets::GridCellType::ComboBox);
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    EXPECT_EQ(d.rowsAt(all, false), "A1:I1:D1:T1:PCS:P1:N1:RMB:12.875:20:9.5:9.5:2024-03-05 "
                                    "A1:I1:D1:T1:PCS:P1:N1:USD:2:2:2:2:2024-03-05 "
                                    "A1:I1:D1:T1:PCS:P2:N2:RMB:11:11:11:11:2024-03-04");

    const std::tuple<const char *, const char *, const char *> currencies[] = {
        {"USD", "", "P1:USD"}, {"", "RMB", "P1:RMB P2:RMB"}};
    for (const auto &[from, to, rows] : currencies) {
        d.type("txtCgyS", QString::fromLatin1(from));
        d.type("txtCgyE", QString::fromLatin1(to));
        d.run();
        EXPECT_EQ(d.rowsAt({6, 8}, false), rows);
    }
    d.clearBoxes();
    execute(QStringLiteral("insert into t_dataright values ('U1', 'S', 'P2')"));
    d.run();
    EXPECT_EQ(d.rowsAt({6, 8}, false), "P2:RMB");
    EXPECT_TRUE(messages.messages().isEmpty()) << messages.texts().join(u'|').toStdString();

    // A layout of one column gets the result's thirteen columns, headed by nothing the
    // statement names.
    grid.setMaxRows(0);
    grid.setMaxCols(1);
    grid.setText(0, 1, QStringLiteral("物料编号"));
    d.run();
    ASSERT_EQ(grid.maxCols(), 13);
    EXPECT_EQ(grid.text(0, 1), QStringLiteral("物料编号"));
    for (int col = 2; col <= 13; ++col)
        EXPECT_FALSE(grid.text(0, col).endsWith(u' ')) << qPrintable(grid.text(0, col));
}

} // namespace
