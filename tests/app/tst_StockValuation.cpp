/*
 * Tests the two stock valuation query windows over a seeded database and compares the finished
 * grid as text. The fixture rebuilds the tables before a test and removes the open windows after
 * it. A test calls open() for a query window with December 2026 as its period, then run(), which
 * sets price source and range, prints, waits for the result window FrmAItemCost and reads its
 * rows. Both query windows share that result window through the one registry instance, so a window
 * left open would still be there for the next test.
 */
#include "app/common/CommonWindows.h"
#include "app/common/StockQueryWindows.h"
#include "app/finance/FinWindows.h"
#include "app/finance/StockValuationWindow.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using commonapp::StockGridWindow;
using finapp::StockValuationWindow;
using qe::test::execute;

using namespace Qt::StringLiterals;

namespace {

// Item I1 at P1 (stock cost 2 RMB) and P2 (no stock cost): a stock-in of 4 + 1 before
// December 2026 (the opening at P1), a stock-in of 3, a shipment of 2 and a transfer of 2 from
// P1 to P2 in December. Its last purchase order and last cost estimate share a date, so the
// purchase's dollar price outranks the estimate's price in RMB; the list "标准价" prices it 10.
class StockValuation : public ::testing::Test {
protected:
    // The registry is a single instance shared by the tests, so registering once for the suite is
    // enough.
    static void SetUpTestSuite()
    {
        commonapp::registerWindows(shell::WindowRegistry::instance());
        finapp::registerWindows(shell::WindowRegistry::instance());
    }
    void SetUp() override
    {
        shell::Session::current().userId = u"U1"_s;
        qe::test::clearTables({"T_EItem", "T_WStockQtyi", "T_WInStockh", "T_WInStocki", "T_WOuth",
                               "t_wouti", "t_owtr", "t_wtr1", "T_CPurh", "T_CPuri", "T_BCosth",
                               "T_Opln", "T_itm1"});
        // The 10.5 on hand for I1 at P1 differs from what its movements give, 5 + 3 - 2 - 2 = 4,
        // so a result that took one figure for the other would fail.
        for (
            const QString &sql :
            {u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc) values ('I1', '螺丝', 'M3')"_s,
             u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
             "F_CurrencyID) values ('I1', 'P1', 10.5, 2, 'RMB'), ('I1', 'P2', 2, null, null), "
             "('I9', 'P1', 4, 1, 'RMB')"_s,
             u"insert into T_WInStockh (F_ItemINo, F_ItemIDate) values "
             "(1, '2026-11-30'), (2, '2026-12-05')"_s,
             u"insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PlaceID, F_InQty, F_BkQty) "
             "values (1, 1, 'I1', 'P1', 4, 1), (2, 1, 'I1', 'P1', 3, 0)"_s,
             u"insert into T_WOuth (F_OutNo, F_OutDate) values (4, '2026-12-05')"_s,
             u"insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_PlaceID, F_OutQty) "
             "values (4, 1, 'I1', 'P1', 2)"_s,
             u"insert into t_owtr (F_DocNo, F_DocDate) values (5, '2026-12-10')"_s,
             u"insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
             "values (5, 1, 'I1', 'P1', 'P2', 2)"_s,
             u"insert into T_CPurh (F_PurNo, F_PurDate) values (8, '2026-10-01'), "
             "(9, '2026-12-01')"_s,
             u"insert into T_CPuri (F_PurNo, F_No, F_ItemNo, F_CurrencyID, F_Price) values "
             "(8, '1', 'I1', 'USD', 99), (9, '1', 'I1', 'USD', 7)"_s,
             u"insert into T_BCosth (F_EstNo, F_EstDate, F_ItemNo, F_CurrencyID, "
             "F_SalePrice_1) values (3, '2026-12-01', 'I1', 'RMB', 6)"_s,
             u"insert into T_Opln (F_ListCode, F_ListName) values ('L1', '标准价')"_s,
             u"insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) values "
             "('I1', 'L1', 10, 'USD')"_s})
            execute(sql);
    }
    // The result window goes too, because ChecksComeInOrderBeforeAnythingRuns expects none to be
    // open. openWindow() gives null for a window that is not open, and deleting null does nothing.
    void TearDown() override
    {
        for (const QString &name :
             {u"FrmAItemCost"_s, u"FrmQueryFItemCost"_s, u"FrmQueryFWareCost"_s})
            delete shell::WindowRegistry::instance().openWindow(name);
    }

    // Grants the run right before asking the registry for the window. A reference cannot be null,
    // so a window that is missing or of another type ends the test with an exception, which
    // GoogleTest reports as a failure.
    StockValuationWindow &open(const QString &name)
    {
        qe::test::grantRunRightOf(name);
        auto *window =
            qobject_cast<StockValuationWindow *>(shell::WindowRegistry::instance().window(name));
        if (!window)
            throw std::runtime_error("the window did not open");
        // false is the first day and true the last, so the stock-in of 2026-11-30 counts to the
        // opening and that of 2026-12-05 to the period.
        window->dateBox(false).setDate(QDate(2026, 12, 1));
        window->dateBox(true).setDate(QDate(2026, 12, 31));
        return *window;
    }
    // Runs the valuation with the price source and range given; the result's rows, cells
    // joined by '|'.
    QStringList run(StockValuationWindow &window, const QString &price, const QString &from,
                    const QString &to)
    {
        // findText() gives -1 for a text the box does not hold, and setCurrentIndex(-1) leaves no
        // source chosen.
        window.cboPriceList().setCurrentIndex(window.cboPriceList().findText(price));
        window.rangeBox(false).setText(from);
        window.rangeBox(true).setText(to);
        window.cmdPrint_Click();
        // openWindow() looks up a window without opening it, so a refused print with no earlier
        // result open ends in an empty list.
        auto *result = qobject_cast<StockGridWindow *>(
            shell::WindowRegistry::instance().openWindow(u"FrmAItemCost"_s));
        if (!result)
            return {};
        // The rows arrive asynchronously. wait() runs the event loop until filled comes, for 30
        // seconds at most; a query already over needs no wait.
        if (result->results().isRunning()) {
            QSignalSpy filled(result, &StockGridWindow::filled);
            EXPECT_TRUE(filled.wait(30000));
        }
        EXPECT_EQ(result->windowTitle(), window.windowTitle());
        QStringList rows;
        const qe::widgets::Grid &g = result->spdStock();
        // Rows count from 1 and the loop stops before maxRows(), so the grid's last row is not
        // part of the returned text, while the last column is.
        for (int row = 1; row < g.maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= g.maxCols(); ++col)
                cells << g.text(row, col);
            rows << cells.join(u'|');
        }
        // Sorted so that the comparison does not depend on the grid's row order.
        rows.sort();
        return rows;
    }
    // The rows as one text, so a failure shows them readably.
    std::string text(const QStringList &rows) { return rows.join(u" / "_s).toStdString(); }

    qe::test::MessageRecorder messages;
};

TEST_F(StockValuation, ChecksComeInOrderBeforeAnythingRuns)
{
    StockValuationWindow &window = open(u"FrmQueryFWareCost"_s);
    // The first case lacks both the price source and the upper bound, yet expects the price
    // message alone: the first check that fails ends the click.
    struct Case {
        QString price, from, to, message;
    } cases[] = {
        {{}, u"P1"_s, {}, u"请选择价格来源"_s},
        {u"系统成本"_s, u"P1"_s, {}, u"库存储位至不能为空，请输入"_s},
        {u"系统成本"_s, {}, u"P1"_s, u"库存储位不能为空，请输入"_s},
    };
    for (const Case &c : cases) {
        messages.clear();
        window.cboPriceList().setCurrentIndex(window.cboPriceList().findText(c.price));
        window.rangeBox(false).setText(c.from);
        window.rangeBox(true).setText(c.to);
        window.cmdPrint_Click();
        EXPECT_EQ(messages.texts(), QStringList{c.message});
    }
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(u"FrmAItemCost"_s), nullptr);
    // The price lists follow the two fixed sources.
    EXPECT_EQ(window.cboPriceList().itemText(2), u"标准价"_s);
}

TEST_F(StockValuation, EachStockRowIsValuedAtTheChosenPrice)
{
    // At P1 the price 2 gives 10.5 x 2 = 21 on hand, an opening of 4 + 1 = 5 worth 10, 3 in worth
    // 6, 2 + 2 = 4 out worth 8, and a closing of 5 + 3 - 4 = 4 worth 8. P2 has the transfer in as
    // its sole movement, so its opening and its out stay blank.
    StockValuationWindow &items = open(u"FrmQueryFItemCost"_s);
    // The row without a stock cost shows its quantities and no values; the item missing from
    // the item master is not listed.
    EXPECT_EQ(text(run(items, u"系统成本"_s, u"I1"_s, u"I1"_s)),
              text({u"I1|螺丝|M3|P1|2|RMB|10.5|21|5|10|3|6|4|8|4|8"_s,
                    u"I1|螺丝|M3|P2|||2||||2||||2|"_s}));
    // Empty bounds do not limit the items. The price 7 is that of the purchase of 2026-12-01, not
    // the older 99 or the estimate's 6, so 10.5 on hand is worth 73.5. P2 has values here because
    // this price belongs to the item, not to the place.
    EXPECT_EQ(text(run(items, u"系统价格"_s, {}, {})),
              text({u"I1|螺丝|M3|P1|7|USD|10.5|73.5|5|35|3|21|4|28|4|28"_s,
                    u"I1|螺丝|M3|P2|7|USD|2|14|||2|14|||2|14"_s}));
    // This window's range runs over places, so P2 to P2 leaves P1 out.
    StockValuationWindow &places = open(u"FrmQueryFWareCost"_s);
    EXPECT_EQ(text(run(places, u"标准价"_s, u"P2"_s, u"P2"_s)),
              text({u"I1|螺丝|M3|P2|10|USD|2|20|||2|20|||2|20"_s}));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

// A line moved in with quantity 0 in the period is a movement of 0, not none; a result window
// already open is placed again beside the window that refills it.
TEST_F(StockValuation, AZeroLineInThePeriodCountsAndTheOpenResultIsPlacedAgain)
{
    execute(u"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc) values ('I2', '垫片', 'M4')"_s);
    execute(u"insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, F_StockPrice, "
            "F_CurrencyID) values ('I2', 'P1', 1, 3, 'RMB')"_s);
    // Stock-in 2 is dated 2026-12-05, inside the period. I2 therefore shows 0 worth 0 as in and as
    // closing, while opening and out, which have no line, stay blank.
    execute(u"insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PlaceID, F_InQty, F_BkQty) "
            "values (2, 2, 'I2', 'P1', 0, 0)"_s);
    StockValuationWindow &items = open(u"FrmQueryFItemCost"_s);
    EXPECT_EQ(text(run(items, u"系统成本"_s, u"I2"_s, u"I2"_s)),
              text({u"I2|垫片|M4|P1|3|RMB|1|3|||0|0|||0|0"_s}));
    QWidget *result = shell::WindowRegistry::instance().openWindow(u"FrmAItemCost"_s);
    ASSERT_NE(result, nullptr);
    // A window inside a frame is placed by moving that parent; without a parent it is its own
    // frame.
    QWidget *frame = result->parentWidget() ? result->parentWidget() : result;
    QWidget *callerFrame = items.parentWidget() ? items.parentWidget() : &items;
    // Moved off its place first, so the position checked at the end can only come from the second
    // run.
    frame->move(callerFrame->x() + 40, 60);
    run(items, u"系统成本"_s, u"I2"_s, u"I2"_s);
    EXPECT_EQ(frame->pos(), QPoint(callerFrame->x(), 0));
}

} // namespace
