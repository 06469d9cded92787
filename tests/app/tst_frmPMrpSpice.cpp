/*
 * Exercises the window that handles the lines of a batch already closed or cancelled, against a
 * real test database. SetUp empties the tables, stores two batches and logs U1 in; each test then
 * opens the window, chooses a batch in the tree, edits statuses in the grid and saves through the
 * toolbar. Results are read back from the widgets, the recorded messages or the tables. Rows must
 * be stored before open(), since the tree is expected to list them at once; later changes made by
 * SQL stand for another workstation.
 */
#include "app/planning/frmPMrpSpice.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

using planapp::frmPMrpSpice;
using toolbar::Command;

namespace {

// Returns std::string rather than QString so that a failed comparison prints readable text.
std::string scalar(const QString &sql)
{
    return qe::test::scalar(sql).toString().toStdString();
}

// Two batches with handled rows: 202601001 with three lines (two closed, one cancelled) and
// 202601002 whose header alone is cancelled.
class SpecialMaterials : public qe::test::WindowTest<frmPMrpSpice> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The tests compare exact node and row counts, so rows left by an earlier test would break
        // them.
        qe::test::clearTables({"T_PMrph", "T_PMrpi", "T_POrderChk", "T_EItem", "T_SLog"});
        // Stored status 1 shows as 跟进, 2 as 结案 and 3 as 取消, so C1 to C3 read 结案, 取消, 结案 and C4 is
        // not listed. The header of 202601001 has status 1 itself: that batch is in the tree
        // because of its lines, 202601002 because of its header's 3.
        for (const char *sql :
             {"insert into T_PMrph (F_ProdNo, F_ItemNo, F_NeedQty, F_Status) values "
              "(202601001, 'F1', 100, 1), (202601002, 'F1', 50, 3)",
              "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) values "
              "(202601001, 'C1', 10, 2), (202601001, 'C2', 20, 3), (202601001, 'C3', 30, 2), "
              "(202601001, 'C4', 40, 1)",
              "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_CustNo) values "
              "(202601001, 20260115001, 'CU')",
              "insert into T_EItem (F_ItemNo, F_ItemName) values ('F1', '成品'), ('C1', '子件一')"})
            qe::test::execute(QString::fromUtf8(sql));
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
};

TEST_F(SpecialMaterials, ABatchShowsItsHandledLinesAndASaveSetsEveryStatus)
{
    open();
    auto &t = window->tvwSpProdNo();
    // Three nodes are the root and the two batches; nodes count from 1, so the first batch is node
    // 2.
    ASSERT_EQ(t.nodeCount(), 3);
    EXPECT_EQ(t.node(2)->text(0), QStringLiteral("202601002")) << "the newest batch first";
    t.selectNode(t.findText(QStringLiteral("202601001")));
    window->TreeviewClick();
    // No order date is stored by the fixture; the expected day matches the first eight digits of
    // order number 20260115001.
    EXPECT_EQ(window->label(QStringLiteral("lblOrderDate")).text(), QStringLiteral("2026-01-15"));
    EXPECT_EQ(window->label(QStringLiteral("lblitemname")).text(), QStringLiteral("成品"));
    EXPECT_EQ(window->cboDealModle().currentText(), QStringLiteral("跟进"));
    auto &g = window->gridSpProdNo();
    ASSERT_EQ(g.maxRows(), 3) << "the line followed up is not listed";
    EXPECT_EQ(g.text(2, 6), QStringLiteral("取消"));

    // One blank status in the last row is enough to have the save refused with a message.
    g.setText(3, 6, QString());
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("表格中状态不能为空，请选择")});

    for (int row = 1; row <= 3; ++row)
        g.setText(row, 6, QStringLiteral("跟进"));
    click(Command::Save);
    // C4 was 1 from the start, so the first three values are the ones this save wrote. The order
    // by keeps the joined text stable.
    EXPECT_EQ(scalar(QStringLiteral("select group_concat(F_Status order by F_ItemNo) from T_PMrpi "
                                    "where F_ProdNo = 202601001")),
              "1,1,1,1");
    EXPECT_EQ(t.nodeCount(), 2) << "a batch followed up throughout leaves the tree";
}

// Once no batch is left in the tree the window shows none: its product goes with its name,
// specification and unit.
TEST_F(SpecialMaterials, TheLastBatchFollowedUpEmptiesTheWindow)
{
    open();
    auto &t = window->tvwSpProdNo();
    auto &g = window->gridSpProdNo();
    t.selectNode(t.findText(QStringLiteral("202601001")));
    window->TreeviewClick();
    for (int row = 1; row <= g.maxRows(); ++row)
        g.setText(row, 6, QStringLiteral("跟进"));
    click(Command::Save);
    ASSERT_EQ(t.nodeCount(), 2);
    t.selectNode(t.findText(QStringLiteral("202601002")));
    window->TreeviewClick();
    EXPECT_EQ(window->label(QStringLiteral("lblitemname")).text(), QStringLiteral("成品"));
    // This batch has no lines, so only its header status can take it out of the tree.
    window->cboDealModle().setCurrentIndex(0);
    click(Command::Save);
    ASSERT_EQ(t.nodeCount(), 1);
    EXPECT_EQ(messages.texts(), QStringList());
    for (const char *name : {"lblProdNo", "lblItemNo", "lblitemname", "lbltype", "lblUnitName",
                             "lblOrderDate", "lblCustNo", "lblCorderNo", "lblNeedQty"})
        EXPECT_EQ(window->label(QString::fromLatin1(name)).text(), QString()) << name;
    // Index -1 is a combo box with nothing chosen, as distinct from its first entry.
    EXPECT_EQ(window->cboDealModle().currentIndex(), -1);
    EXPECT_EQ(g.maxRows(), 0);
}

// A click on the batch already shown, on it or beside the batches, shows its product and
// leaves the lines as they stand, with the statuses chosen but not saved; another batch shows
// its stored lines.
TEST_F(SpecialMaterials, AClickOnTheBatchShownKeepsItsLinesAsTheyStand)
{
    open();
    auto &t = window->tvwSpProdNo();
    auto &g = window->gridSpProdNo();
    const auto clickOn = [&](const char *batch) {
        t.selectNode(t.findText(QString::fromLatin1(batch)));
        window->TreeviewClick();
    };
    const auto statuses = [&] {
        QStringList texts;
        for (int row = 1; row <= g.maxRows(); ++row)
            texts << g.text(row, 6);
        return texts.join(u',');
    };
    clickOn("202601001");
    ASSERT_EQ(statuses(), QStringLiteral("结案,取消,结案"));
    g.setText(2, 6, QStringLiteral("跟进"));
    // Blanking the name makes the next click observable: it must fill the label again while
    // leaving the unsaved 跟进 in row 2.
    window->label(QStringLiteral("lblitemname")).clear();
    clickOn("202601001");
    EXPECT_EQ(statuses(), QStringLiteral("结案,跟进,结案"));
    EXPECT_EQ(window->label(QStringLiteral("lblitemname")).text(), QStringLiteral("成品"));
    // A point three pixels above the viewport's bottom edge, below the last node; the assertion
    // after it guards against a tree tall enough to reach there.
    const QPoint below(t.viewport()->width() / 2, t.viewport()->height() - 3);
    ASSERT_EQ(t.itemAt(below), nullptr);
    // A real mouse event, unlike clickOn, which calls the handler directly, so this also covers
    // how the tree passes on a click that hits no node.
    QTest::mouseClick(t.viewport(), Qt::LeftButton, {}, below);
    EXPECT_EQ(statuses(), QStringLiteral("结案,跟进,结案"));
    // Going to the other batch and back forces a fresh load, which drops the unsaved 跟进 and brings
    // back the stored 取消.
    clickOn("202601002");
    EXPECT_EQ(g.maxRows(), 0);
    clickOn("202601001");
    EXPECT_EQ(statuses(), QStringLiteral("结案,取消,结案"));
}

// A save of a batch that stays listed shows it again as now stored: what another workstation
// changed meanwhile shows beside the statuses just saved.
TEST_F(SpecialMaterials, ASavedBatchThatStaysListedIsShownAgainAsStored)
{
    open();
    auto &t = window->tvwSpProdNo();
    auto &g = window->gridSpProdNo();
    t.selectNode(t.findText(QStringLiteral("202601001")));
    window->TreeviewClick();
    ASSERT_EQ(g.maxRows(), 3);
    qe::test::execute(QStringLiteral("update T_PMrph set F_NeedQty = 120 where F_ProdNo = 202601001"));
    // C4 goes from 1 to 3 behind the open window, so it qualifies for the list, but the grid still
    // holds three rows until the save reloads it.
    qe::test::execute(QStringLiteral("update T_PMrpi set F_Status = 3 where F_ItemNo = 'C4'"));
    g.setText(1, 6, QStringLiteral("取消"));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(window->label(QStringLiteral("lblProdNo")).text(), QStringLiteral("202601001"));
    EXPECT_EQ(window->label(QStringLiteral("lblNeedQty")).text(), QStringLiteral("120"));
    QStringList rows;
    for (int row = 1; row <= g.maxRows(); ++row)
        rows << g.text(row, 1) + u':' + g.text(row, 6);
    // C1 carries the status just saved, C4 the one stored meanwhile; C2 and C3 are unchanged.
    EXPECT_EQ(rows.join(u' '), QStringLiteral("C1:取消 C2:取消 C3:结案 C4:取消"));
}

} // namespace

// A click beside the batches is a click on the chosen batch.
TEST_F(SpecialMaterials, AClickBesideTheBatchesShowsTheChosenBatchAgain)
{
    open();
    auto &t = window->tvwSpProdNo();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        t, t.findText(QStringLiteral("202601001")));
    EXPECT_EQ(window->label(QStringLiteral("lblOrderDate")).text(), QStringLiteral("2026-01-15"));
}
