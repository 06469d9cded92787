/*
 * Checks the pickers that turn items short of stock into lines of a requisition's grid. A test
 * opens a picker, names the target grid with setTarget, shows it for a caller and confirms or
 * double-clicks, then counts and reads the target's rows. The fixture owns the stock rows and the
 * target grid, which starts with M2 on its one line. Stock has to be changed before open(),
 * because opening repairs the totals and lists the shortages.
 */
#include "app/planning/frmGetNeedPurItem.h"
#include "app/shell/Session.h"
#include "platform/widgets/Grid.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using planapp::frmGetNeedPurItem;

namespace {

// Three items short of their safety stock (one already on the requisition) and one covered;
// the requisition's line grid the picker appends to.
class NeedToBuy : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_WStockQtyh", "T_WStockQtyi", "T_EItem"});
        // What is short is the safety stock less free stock less the requested quantity: M1 100 -
        // 30 - 20 = 50, M2 50, M3 10 - 5 = 5. M4 has 20 against 10 and is covered.
        qe::test::execute(QStringLiteral(
            "insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, F_ReqQty) values "
            "('M1', 100, 30, 20), ('M2', 50, 0, 0), ('M3', 10, 5, 0), ('M4', 10, 20, 0)"));
        // M3 has no item record and is still expected among the three listed items.
        qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values "
                                         "('M1', '电阻'), ('M2', '电容')"));
        shell::Session::current().userId = QStringLiteral("U1");
        // The sales order picker writes the order number into column 9, so the grid needs that
        // many columns.
        lines.setMaxCols(9);
        lines.setMaxRows(1);
        lines.setText(1, 1, QStringLiteral("M2"));
    }
    void TearDown() override
    {
        // The QPointer turns null if the picker is destroyed on closing, and deleting null does
        // nothing, so the picker is not deleted twice.
        if (picker)
            picker->close();
        delete picker;
    }

    qe::test::MessageRecorder messages;
    QWidget caller;
    // Declared after caller and so destroyed before it; in the other order caller would delete
    // this member as its child.
    qe::widgets::Grid lines{&caller};
    QPointer<frmGetNeedPurItem> picker;
};

TEST_F(NeedToBuy, TickedItemsBecomeRequisitionLinesOnceEach)
{
    picker = new frmGetNeedPurItem;
    ASSERT_TRUE(picker->open());
    picker->setTarget(frame::LineGridTarget{&lines, {1}, {}});
    picker->showFor(caller);
    auto &list = picker->list();
    ASSERT_EQ(list.maxRows(), 3) << "the covered item is not listed";
    EXPECT_EQ(list.text(1, 9), QStringLiteral("50"));

    lines.setMaxRows(2); // a line begun without its item
    // Confirming without a tick gives the message but still removes the line that has no item,
    // from two rows back to one.
    picker->cmdConfirm_Click();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你没有选择记录进行填充")});
    EXPECT_EQ(lines.maxRows(), 1) << "the line without its item gives way";

    picker->cmdSelectAll_Click();
    EXPECT_EQ(picker->button(QStringLiteral("cmdSelectAll")).text(), QStringLiteral("取消全选"));
    // Three items are ticked and M2 is passed over, so M1 and M3 join the one line: 1 + 2 = 3. The
    // 50 that M1 is short arrives in column 6.
    picker->cmdConfirm_Click();
    ASSERT_EQ(lines.maxRows(), 3) << "M2 stood on the requisition already";
    EXPECT_EQ(lines.text(2, 1), QStringLiteral("M1"));
    EXPECT_EQ(lines.text(2, 3), QStringLiteral("电阻"));
    EXPECT_EQ(lines.text(2, 6), QStringLiteral("50"));
    EXPECT_EQ(lines.text(2, 7), QStringLiteral("0"));
}

TEST_F(NeedToBuy, SalesOrderItemsCarryTheirOrderIntoTheLines)
{
    auto *orders = new planapp::frmOrderNeedPurItem;
    QPointer<planapp::frmOrderNeedPurItem> guard(orders);
    ASSERT_TRUE(orders->open());
    orders->setTarget(frame::LineGridTarget{&lines, {1}, {}});
    // The requisition lists the orders' items into the picker before showing it.
    auto &list = orders->list();
    list.setMaxRows(1);
    // In column order from 1: the tick, the order number, the item and so on to the 7 in column
    // 10. Confirming puts the item into column 1 of the line, that 7 into column 6 and the order
    // number into column 9.
    const QStringList row = {QStringLiteral("1"),  QStringLiteral("20260101001"),
                             QStringLiteral("M7"), QStringLiteral("线材"),
                             QStringLiteral(""),   QStringLiteral("M"),
                             QStringLiteral("10"), QStringLiteral("1"),
                             QStringLiteral("4"),  QStringLiteral("7")};
    for (int col = 1; col <= row.size(); ++col)
        list.setText(1, col, row[col - 1]);
    orders->showFor(caller);
    orders->cmdConfirm_Click();
    ASSERT_EQ(lines.maxRows(), 2);
    EXPECT_EQ(lines.text(2, 1), QStringLiteral("M7"));
    EXPECT_EQ(lines.text(2, 6), QStringLiteral("7"));
    EXPECT_EQ(lines.text(2, 9), QStringLiteral("20260101001"));
    delete guard;
}

// Opening the picker first puts right what the stock totals hold wrongly: free stock above the
// item's on-hand total or below 0 becomes that total, a negative requested quantity 0; the
// list then shows what is really short.
TEST_F(NeedToBuy, OpeningRepairsTheStockTotalsBeforeListing)
{
    qe::test::execute(QStringLiteral(
        "update T_WStockQtyh set F_NoPoStockQty = case F_ItemNo when 'M1' then 500 "
        "when 'M2' then -5 else F_NoPoStockQty end, F_ReqQty = if(F_ItemNo = 'M3', -7, F_ReqQty)"));
    // On hand M1 has 40 + 20 = 60 and M2 has 8, which replace 500 and -5. M3 and M4 have no place
    // rows and keep their 5 and 20.
    qe::test::execute(QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty) "
                                     "values ('M1', 'A', 40), ('M1', 'B', 20), ('M2', 'A', 8)"));
    picker = new frmGetNeedPurItem;
    ASSERT_TRUE(picker->open());
    EXPECT_EQ(qe::test::scalar(
                  QStringLiteral(
                      "select group_concat(F_ItemNo, ':', F_NoPoStockQty + 0, ':', F_ReqQty + 0 "
                      "order by F_ItemNo) from T_WStockQtyh"))
                  .toString(),
              QStringLiteral("M1:60:20,M2:8:0,M3:5:0,M4:20:0"));
    auto &list = picker->list();
    ASSERT_EQ(list.maxRows(), 3);
    // After the repair M1 is short 100 - 60 - 20 = 20.
    EXPECT_EQ(list.text(1, 9), QStringLiteral("20"));
}

// A double-click on a listed item neither writes nor closes: the clerk's ticks stay for 确定.
TEST_F(NeedToBuy, ADoubleClickOnARowLeavesThePickerAndItsTicks)
{
    // The same steps are run on both pickers, each through its common base type.
    const std::function<frame::PickerWindow *()> pickers[] = {
        [] { return new frmGetNeedPurItem; }, [] { return new planapp::frmOrderNeedPurItem; }};
    for (const auto &make : pickers) {
        QPointer<frame::PickerWindow> p = make();
        ASSERT_TRUE(p->open());
        p->setTarget(frame::LineGridTarget{&lines, {1}, {}});
        auto &list = p->list();
        list.setMaxRows(1);
        list.setText(1, 1, QStringLiteral("1"));
        list.setText(1, 3, QStringLiteral("M7"));
        p->showFor(caller);
        Q_EMIT list.cellDoubleClicked(3, 1);
        // Carries out a pending deleteLater now, so a picker that closed and deleted itself on the
        // double-click would leave p null in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(list.text(1, 1), QStringLiteral("1"));
        EXPECT_EQ(lines.maxRows(), 1);
        p->close();
        delete p;
    }
}

} // namespace
