/*
 * Exercises two price history browsers, one with items under their kinds and one with suppliers,
 * against a small seeded database. Both fixtures store the same rows and log in as U1. A test then
 * changes rows where it needs to, opens the window, and checks the labels and the grid, moving on
 * by selecting a tree node and calling TreeviewClick. Node and row counts are exact, so a row
 * added to the shared seed can shift expectations in both fixtures.
 */
#include "app/purchasing/PriceHistoryWindows.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <gtest/gtest.h>

using purchapp::frmCItemPrice;
using purchapp::frmCProPrice;

namespace {

// Three approved prices of two items by two suppliers, one item of no known kind, and a
// supplier gone from the master; U1 holds the print right of both browsers.
void seedHistory()
{
    // Leftover rows would upset the exact counts, so the tables are emptied before the inserts.
    qe::test::clearTables(
        {"T_CItemPrice", "T_EItem", "T_CProvider", "T_SModule", "T_SRight", "T_SLog"});
    // S1 has three prices (M1, F1, X1) and GONE has one (M1), so M1 shows two rows in the item
    // browser. The date 1899-12-30 on the first price stands for an empty start date. U1 gets
    // print right 1 for Cap004 and 0 for Cap005, which the toolbar checks rely on.
    for (const char *sql :
         {"insert into T_EItem (F_ItemNo, F_ItemName, F_Type, F_ChildType, F_Unit) values "
          "('M1', '电阻', '材料', '贴片', 'PCS'), ('F1', '控制板', '成品', '', 'PCS'), "
          "('X1', '杂项', '其他', '', 'PCS')",
          "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Tel) values "
          "('S1', '甲', '甲公司', '0755-1')",
          "insert into T_CItemPrice (F_PriceNo, F_ItemNo, F_ProviderNo, F_CurrencyID, F_Price, "
          "F_Account1, F_StartDate) values (20260101001, 'M1', 'S1', 'RMB', 1.5, 100, "
          "'1899-12-30'), (20260102001, 'M1', 'GONE', 'RMB', 1.4, 0, '2026-01-02'), "
          "(20260103001, 'F1', 'S1', 'USD', 20, 0, '2026-01-03'), "
          "(20260104001, 'X1', 'S1', 'RMB', 9, 0, '2026-01-04')",
          "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
          "('Cap004', '物料历史报价明细', 'frmCItemPrice'), ('Cap005', '供应商历史报价明细', "
          "'frmCProPrice')",
          "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_PrintRight) values "
          "('U1', 'Cap004', 1, 1), ('U1', 'Cap005', 1, 0)"})
        qe::test::execute(QString::fromUtf8(sql));
}

class ItemHistory : public qe::test::WindowTest<frmCItemPrice> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        seedHistory();
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
};

class SupplierHistory : public qe::test::WindowTest<frmCProPrice> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        seedHistory();
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
};

TEST_F(ItemHistory, ItemsStandUnderTheirKindsAndShowEveryPrice)
{
    open();
    auto &t = window->tree();
    // 1 root + 3 kinds + M1 and F1 = 6. X1 has a price too, but its type 其他 is none of the three
    // kinds, so it gets no node.
    EXPECT_EQ(t.nodeCount(), 6) << "root, three kinds, and the items of those kinds";
    EXPECT_EQ(window->label(QStringLiteral("lblItemNo")).text(), QStringLiteral("M1"))
        << "the last item placed opens";
    // In this window the label carries the item's child type, not a supplier number.
    EXPECT_EQ(window->label(QStringLiteral("lblProviderNo")).text(), QStringLiteral("贴片"));
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 2);
    EXPECT_EQ(g.text(1, 7), QString()) << "the empty start date is blank";
    t.selectNode(t.findText(QStringLiteral("F1")));
    window->TreeviewClick();
    // F1 has one price, in USD, against two for M1, so both the count and the currency show that
    // the click refilled the grid.
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 5), QStringLiteral("USD"));
    EXPECT_EQ(usable(), QStringLiteral("P"));
}

TEST_F(ItemHistory, WithoutPricesTheLastKindIsChosenAndNothingShows)
{
    // M1 and F1 stay in the item master; without a price they get no node, which leaves the root
    // and three kinds.
    qe::test::clearTables({"T_CItemPrice"});
    open();
    auto &t = window->tree();
    ASSERT_EQ(t.nodeCount(), 4);
    ASSERT_NE(t.currentItem(), nullptr);
    EXPECT_EQ(t.currentItem()->text(0), QStringLiteral("半成品"));
    EXPECT_EQ(window->label(QStringLiteral("lblItemNo")).text(), QString());
    EXPECT_EQ(window->grid().maxRows(), 0);
}

TEST_F(SupplierHistory, SuppliersShowTheirPricesWithTheItemsNames)
{
    open();
    auto &t = window->tree();
    // The root, GONE and S1. GONE has no master row, so its node comes from its price alone.
    ASSERT_EQ(t.nodeCount(), 3);
    EXPECT_EQ(t.node(2)->text(0), QStringLiteral("GONE"));
    t.selectNode(t.findText(QStringLiteral("S1")));
    window->TreeviewClick();
    // This label shows the supplier's telephone from the master.
    EXPECT_EQ(window->label(QStringLiteral("lbltype")).text(), QStringLiteral("0755-1"));
    auto &g = window->grid();
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(1, 3), QStringLiteral("电阻"));
    EXPECT_EQ(usable(), QString()) << "no print right";
}

// A price whose item left the master shows its own columns and blank item cells, also after a
// supplier whose rows had names there; an empty start date shows blank; the root changes nothing.
TEST_F(SupplierHistory, AnItemGoneFromTheMasterAndAnEmptyDateShowBlank)
{
    qe::test::execute(QStringLiteral("delete from T_EItem where F_ItemNo = 'X1'"));
    // A0 sorts before GONE and S1, so it is the supplier shown on opening. Its three rows all have
    // item names, and it has as many rows as S1, so a name left in a cell from A0 would show up
    // under S1.
    qe::test::execute(QStringLiteral(
        "insert into T_CItemPrice (F_PriceNo, F_ItemNo, F_ProviderNo, F_CurrencyID, F_Price, "
        "F_StartDate) values (20260105001, 'M1', 'A0', 'RMB', 1, '2026-01-05'), "
        "(20260106001, 'F1', 'A0', 'RMB', 1, '2026-01-06'), "
        "(20260107001, 'M1', 'A0', 'RMB', 1, '2026-01-07')"));
    open();
    auto &t = window->tree();
    auto &g = window->grid();
    ASSERT_EQ(t.node(2)->text(0), QStringLiteral("A0")) << "the lowest supplier number first";
    ASSERT_EQ(g.maxRows(), 3);
    EXPECT_EQ(g.text(3, 3), QStringLiteral("电阻"));
    t.selectNode(t.findText(QStringLiteral("S1")));
    window->TreeviewClick();
    ASSERT_EQ(g.maxRows(), 3);
    // Holds the row where X1 was found, 0 until then. Without the check after the loop, a grid
    // lacking X1 would pass, as the loop would skip its checks.
    int gone = 0;
    for (int row = 1; row <= 3; ++row) {
        if (g.text(row, 1) == QStringLiteral("M1")) {
            EXPECT_EQ(g.text(row, 10), QString()) << "the empty start date";
        }
        if (g.text(row, 1) != QStringLiteral("X1"))
            continue;
        gone = row;
        EXPECT_EQ(g.text(row, 2), QStringLiteral("20260104001"));
        EXPECT_EQ(g.text(row, 9), QStringLiteral("9"));
        // The item columns are blank because X1 has no master row; the price number and price come
        // from the price row itself.
        for (int col : {3, 4, 5})
            EXPECT_EQ(g.text(row, col), QString()) << col;
    }
    EXPECT_NE(gone, 0);
    // Node 1 is the root. Clicking it leaves S1 in the label and its three rows in the grid.
    t.selectNode(t.node(1));
    window->TreeviewClick();
    EXPECT_EQ(window->label(QStringLiteral("lblItemNo")).text(), QStringLiteral("S1"));
    EXPECT_EQ(g.maxRows(), 3);
}

// Print needs the run right of the report window; without it the refusal stands under the
// window's own caption.
TEST_F(SupplierHistory, PrintWantsTheReportWindowsRunRight)
{
    // The seed withholds this print right; granting it enables Print, so the refusal below comes
    // from the report window's right.
    qe::test::execute(QStringLiteral("update T_SRight set F_PrintRight = 1 where F_ModuleID = "
                                     "'Cap005'"));
    // The report window is put in the catalogue under Crp005, but U1 gets no rights row for that
    // code.
    qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                     "values ('Crp005', '供应商历史报价表', 'FrmQueryCProPrice')"));
    open();
    EXPECT_EQ(usable(), QStringLiteral("P"));
    messages.clear();
    click(toolbar::Command::Print);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("对不起，您没有查看本表单的权限！"));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("采购—供应商历史报价"));
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
}

} // namespace

// A click beside the items shows the chosen item's prices again, as a click on it does.
TEST_F(ItemHistory, AClickBesideTheItemsShowsTheChosenItemAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("F1")));
    // Opening shows M1 with two rows, so one row proves that F1 is shown.
    EXPECT_EQ(window->grid().maxRows(), 1);
}

// A click beside the suppliers shows the chosen supplier's prices again, as a click on it does.
TEST_F(SupplierHistory, AClickBesideTheSuppliersShowsTheChosenSupplierAgain)
{
    open();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("S1")));
    // Opening shows GONE with one row, so three rows prove that S1 is shown.
    EXPECT_EQ(window->grid().maxRows(), 3);
}
