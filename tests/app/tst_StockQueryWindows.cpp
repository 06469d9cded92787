/*
 * Runs the two stock query windows, the status per item and place and the list of single postings,
 * over a seeded December 2026 and compares the resulting grid cell by cell. A test opens a range
 * window with its run right and passes it to run(), which fills the boxes, clicks print, finds the
 * grid window through the window registry and waits for its rows. An empty list from run() can
 * mean a refused query or one that found nothing, and gridWindow() tells the two apart.
 */
#include "app/common/CommonWindows.h"
#include "app/common/StockQueryWindows.h"
#include "app/frame/StatementGrid.h"
#include "app/shell/WindowRegistry.h"
#include "platform/widgets/DateEdit.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/RunRights.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using commonapp::StockGridWindow;
using commonapp::StockRangeWindow;
using qe::test::execute;

namespace {

// The texts of a table of cases as a list.
QStringList texts(std::initializer_list<const char *> list)
{
    QStringList result;
    for (const char *text : list)
        result << QString::fromUtf8(text);
    return result;
}

// One item at two places, with movements before, inside and after December 2026: a stock-in
// of 5 before the month (the opening), a stock-in of 3, a shipment of 2 and a counted gain of
// 1 inside it, a transfer of 2 from P1 to P2 inside it, a count never posted, and a stock-in
// after it.
class StockLists : public ::testing::Test {
protected:
    static void SetUpTestSuite() { commonapp::registerWindows(shell::WindowRegistry::instance()); }
    void SetUp() override
    {
        shell::Session::current().userId = QStringLiteral("U1");
        qe::test::clearTables({"T_EItem", "T_WPlace", "T_WStockQtyi", "T_WInStockh", "T_WInStocki",
                               "T_WOuth", "t_wouti", "t_owtr", "t_wtr1", "T_WCheckh", "T_WChecki"});
        // The stock in T_WStockQtyi is seeded apart from the movements: P1 holds 10.5 although its
        // movements come to 5 at the end of the month, so a mix-up of the two figures shows. Count
        // 7 has F_Flags 0 and would add a gain of 99 - 1 = 98 if it were taken in.
        for (const char *sql :
             {"insert into T_EItem (F_ItemNo, F_ItemName, F_ItemDesc) values ('I1', '螺丝', 'M3')",
              "insert into T_WPlace (F_PlaceID, F_PlaceName) values ('P1', '一号'), ('P2', '二号')",
              "insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) values "
              "('I1', 'P1', 10.5), ('I1', 'P2', 2), ('I9', 'P1', 4)",
              "insert into T_WInStockh (F_ItemINo, F_ItemIDate) values "
              "(1, '2026-11-30'), (2, '2026-12-05'), (3, '2027-01-02')",
              "insert into T_WInStocki (F_ItemINo, F_No, F_ItemNo, F_PlaceID, F_InQty, F_BkQty) "
              "values (1, 1, 'I1', 'P1', 4, 1), (2, 1, 'I1', 'P1', 3, 0), (3, 1, 'I1', 'P1', 7, 0)",
              "insert into T_WOuth (F_OutNo, F_OutDate) values (4, '2026-12-05')",
              "insert into t_wouti (F_OutNo, F_No, F_ItemNo, F_PlaceID, F_OutQty) "
              "values (4, 1, 'I1', 'P1', 2)",
              "insert into t_owtr (F_DocNo, F_DocDate) values (5, '2026-12-10')",
              "insert into t_wtr1 (F_DocNo, F_No, F_ItemNo, F_PlaceID, F_PlaceTo, F_Qty) "
              "values (5, 1, 'I1', 'P1', 'P2', 2)",
              "insert into T_WCheckh (F_ChkNo, F_ChkDate, F_Flags) values "
              "(6, '2026-12-31', 1), (7, '2026-12-31', 0)",
              "insert into T_WChecki (F_ChkNo, F_No, F_ItemNo, F_PlaceID, F_ChkQty, F_AccQty) "
              "values (6, 1, 'I1', 'P1', 11, 10), (7, 1, 'I1', 'P1', 99, 1)"})
            execute(QString::fromUtf8(sql));
    }
    void TearDown() override
    {
        // The registry outlives a test. A grid left open would be found by gridWindow() in the
        // next one and break the check that a refused query opens none.
        for (const char *name : {"FrmQueryStocki", "FrmQueryStockv"})
            if (QWidget *open =
                    shell::WindowRegistry::instance().openWindow(QString::fromLatin1(name)))
                delete open;
    }

    // Runs the list with the boxes given and returns the grid's rows, cells joined by '|'.
    QStringList run(StockRangeWindow &window, const QStringList &boxes = {})
    {
        // Texts are matched to boxes by position, so at most four may be given. A shorter list
        // leaves the remaining boxes as they are.
        const char *const names[] = {"txtItemStar", "txtItemEnd", "txtStockstar", "txtStockend"};
        for (int k = 0; k < boxes.size(); ++k)
            window.findChild<QLineEdit *>(QString::fromLatin1(names[k]))->setText(boxes[k]);
        window.findChild<qe::widgets::DateEdit *>(QStringLiteral("StarDate"))
            ->setDate(QDate(2026, 12, 1));
        window.findChild<qe::widgets::DateEdit *>(QStringLiteral("enddate"))
            ->setDate(QDate(2026, 12, 31));
        window.cmdprint_Click();
        auto *grid = gridWindow();
        if (!grid)
            return {};
        // A spy sees only signals sent after it is made, so it is set up and waited on only while
        // the query is still running. wait() keeps the event loop turning, for at most 30 seconds.
        if (grid->results().isRunning()) {
            QSignalSpy filled(grid, &StockGridWindow::filled);
            EXPECT_TRUE(filled.wait(30000));
        }
        QStringList rows;
        const qe::widgets::Grid &g = grid->spdStock();
        for (int row = 1; row <= g.maxRows(); ++row) {
            QStringList cells;
            for (int col = 1; col <= g.maxCols(); ++col)
                cells << g.text(row, col);
            rows << cells.join(u'|');
        }
        return rows;
    }
    StockGridWindow *gridWindow() const
    {
        for (const char *name : {"FrmQueryStocki", "FrmQueryStockv"})
            if (QWidget *w =
                    shell::WindowRegistry::instance().openWindow(QString::fromLatin1(name)))
                return qobject_cast<StockGridWindow *>(w);
        return nullptr;
    }

    qe::test::MessageRecorder messages;
};

TEST_F(StockLists, StatusShowsOpeningReceiptsIssuesAndBalancePerItemAndPlace)
{
    std::unique_ptr<StockRangeWindow> window(StockRangeWindow::FrmQueryStock());
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    QStringList rows = run(*window);
    // The order of places is not under test here. Sorting leaves the blank row last, as '|' comes
    // after 'I'. P1 opens at 4 + 1 = 5, receives 3 + 1 = 4, issues 2 + 2 = 4 and closes at 5,
    // while P2 just receives the 2 transferred.
    rows.sort();
    // The item missing from the item master is not listed; the last row stays empty.
    EXPECT_EQ(rows, (texts({"I1|螺丝|M3|P1|一号|10.5|5|4|4|5", "I1|螺丝|M3|P2|二号|2|0|2|0|2",
                            "|||||||||"})));
    EXPECT_TRUE(messages.texts().isEmpty()) << qPrintable(messages.texts().join(u'|'));
}

TEST_F(StockLists, PostingsListEveryMovementOfThePeriodReceiptsFirst)
{
    std::unique_ptr<StockRangeWindow> window(StockRangeWindow::FrmQueryStocks());
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    // Compared without sorting, so the order counts: P1 before P2, dates ascending within P1, and
    // on 5 December the receipt ahead of the shipment. Transfer 5 appears twice, as an issue at P1
    // and as a receipt at P2.
    EXPECT_EQ(
        run(*window),
        (texts({"I1|仓库入库|2|2026-12-05|P1|一号|3|0", "I1|销售出货|4|2026-12-05|P1|一号|0|2",
                "I1|库存转出|5|2026-12-10|P1|一号|0|2", "I1|盘盈|6|2026-12-31|P1|一号|1|0",
                "I1|库存转入|5|2026-12-10|P2|二号|2|0", "|||||||"})));
}

TEST_F(StockLists, APlaceRangeTakesTheReceivingPlaceOfATransferIn)
{
    std::unique_ptr<StockRangeWindow> window(StockRangeWindow::FrmQueryStocks());
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    // The transfer line has P1 in F_PlaceID and P2 in F_PlaceTo, so a range applied to F_PlaceID
    // alone would lose this row. The outgoing half belongs to P1 and drops out.
    EXPECT_EQ(run(*window, texts({"I1", "I1", "P2", "P2"})),
              (texts({"I1|库存转入|5|2026-12-10|P2|二号|2|0", "|||||||"})));
}

TEST_F(StockLists, ARangeFilledOnOneSideOnlyIsRefusedWithTheFocusOnItsEmptyBox)
{
    const struct {
        std::initializer_list<const char *> boxes;
        const char *message, *focus;
    } cases[] = {
        {{"", "I1", "", ""}, "物料编号不能为空，请输入", "txtItemStar"},
        {{"I1", " ", "", ""}, "物料编号至不能为空，请输入", "txtItemEnd"},
        {{"", "", "", "P1"}, "库存储位不能为空，请输入", "txtStockstar"},
        {{"I1", "I2", "P1", ""}, "库存储位至不能为空，请输入", "txtStockend"},
    };
    for (const auto &c : cases) {
        std::unique_ptr<StockRangeWindow> window(StockRangeWindow::FrmQueryStock());
        ASSERT_TRUE(qe::test::openWithRunRight(*window));
        window->show();
        // Qt reports a focus widget only within the active window, so the window is shown and
        // activated before the focus can be compared.
        QApplication::setActiveWindow(window.get());
        messages.clear();
        EXPECT_TRUE(run(*window, texts(c.boxes)).isEmpty());
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QString(),
                  QString::fromLatin1(c.focus));
        EXPECT_EQ(gridWindow(), nullptr);
    }
}

TEST_F(StockLists, AnEmptyResultLeavesNoRows)
{
    std::unique_ptr<StockRangeWindow> window(StockRangeWindow::FrmQueryStock());
    ASSERT_TRUE(qe::test::openWithRunRight(*window));
    EXPECT_TRUE(run(*window, texts({"X", "Y", "", ""})).isEmpty());
    ASSERT_NE(gridWindow(), nullptr);
    // The grid window opens but has no row at all, not even the blank one that ends a filled
    // result.
    EXPECT_EQ(gridWindow()->spdStock().maxRows(), 0);
}

} // namespace
