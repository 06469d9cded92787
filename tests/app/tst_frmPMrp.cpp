#include "app/planning/BatchLocators.h"
#include "app/planning/frmPMrp.h"
#include "app/planning/frmPMrpSpice.h"
#include "controls/toolbar/BandBar1.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/GridLooks.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

using planapp::frmPMrp;
using toolbar::Command;

namespace {

std::string scalar(const QString &sql)
{
    return qe::test::scalar(sql).toString().toStdString();
}

// The material plan of batch 202603001 (100 of product FG1 with spares, a bill of one part
// C1 at 2 per piece and 10 % waste), a closed batch 202602001, and a product FG9 whose bill
// has 400 parts, for user U1 with every right on Pap003.
class MaterialPlan : public qe::test::WindowTest<frmPMrp> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables({"T_PMrph", "T_PMrpi", "T_POrder", "T_POrderChk", "T_EItem", "T_EBom",
                               "T_EBomCheck", "T_WStockQtys", "T_WStockQtyh", "T_WStockQtyi",
                               "T_BOrderi", "T_CPuri", "T_SModule", "T_SRight", "T_SLog"});
        for (const char *sql : {
                 "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                 "('Pap003', '物料需求表', 'frmPMrp')",
                 "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_ModifyRight, "
                 "F_QueryRight, F_PrintRight) values ('U1', 'Pap003', 1, 1, 1, 1)",
                 "insert into T_EItem (F_ItemNo, F_ItemName, F_Unit, F_Type) values "
                 "('FG1', '成品一', 'PCS', '成品'), ('C1', '子件一', 'PCS', '材料'), "
                 "('FG9', '大成品', 'PCS', '成品')",
                 "insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage, F_Waste, F_LeadDay) values "
                 "('FG1', 'C1', 2, 0.1, 3)",
                 "insert into T_EBomCheck (F_GoodsNo, F_Approve) values ('FG1', 'U9'), ('FG9', "
                 "'U9')",
                 "insert into T_POrderChk (F_ProdNo, F_OrderNo, F_ItemNo, F_CustNo, F_OrderCount) "
                 "values (202603001, 20260301001, 'FG1', 'C01', 100), "
                 "(202602001, 20260201001, 'FG1', 'C01', 10), "
                 "(202603002, 20260301002, 'FG9', 'C01', 1)",
                 "insert into T_POrder (F_ProdNo, F_ItemNo, F_Status) values "
                 "(202603001, 'FG1', 0), (202602001, 'FG1', 1), (202603002, 'FG9', 0)",
                 "insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty, F_Status) values "
                 "(202603001, 'FG1', 100, 1), (202602001, 'FG1', 10, 1), (202603002, 'FG9', 1, 1)",
                 "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste, F_SafeQty, "
                 "F_RequestQty, F_LeadTime, F_Status) values (202603001, 'C1', 2, 0.1, 0, 220, 3, "
                 "1)",
             })
            qe::test::execute(QString::fromUtf8(sql));
        QStringList parts;
        for (int i = 1; i <= 400; ++i)
            parts << QStringLiteral("('FG9', 'P%1', 1)").arg(i, 3, 10, QLatin1Char('0'));
        qe::test::execute(
            QStringLiteral("insert into T_EBom (F_GoodsNo, F_PartNo, F_Dosage) values ") +
            parts.join(u','));
        logIn(QStringLiteral("U1"), QStringLiteral("张三"));
    }
    // Waits until the lines have been worked out.
    void waitForLines()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isRunning(); }, 20000));
    }
    void show(const char *batch)
    {
        auto &tree = window->tvwPMrp();
        tree.selectNode(tree.findText(QString::fromLatin1(batch)));
        window->TreeviewClick();
        waitForLines();
    }
    QString text(const char *label) { return window->label(QString::fromLatin1(label)).text(); }
};

TEST_F(MaterialPlan, ABatchShowsItsFiguresAndSavedLines)
{
    open();
    show("202603001");
    EXPECT_EQ(text("lblItemNo"), QStringLiteral("FG1"));
    EXPECT_EQ(text("lblitemname"), QStringLiteral("成品一"));
    EXPECT_EQ(text("lblOrderDate"), QStringLiteral("2026-03-01"));
    EXPECT_EQ(text("lblNeedQty"), QStringLiteral("100.0000"));
    auto &g = window->gridPMrp();
    ASSERT_EQ(g.maxRows(), 1);
    EXPECT_EQ(g.text(1, 1), QStringLiteral("C1"));
    EXPECT_EQ(g.text(1, 12), QStringLiteral("220.0000"));
    EXPECT_EQ(g.text(1, 13), QStringLiteral("3"));
    EXPECT_EQ(usable(), QStringLiteral("MQP"));

    show("202602001");
    EXPECT_EQ(text("lblStatus"), QStringLiteral("结案"));
    click(Command::Update);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("此订单 已经取消或已经结案不能修改")});
}

// Modify, Query and Print are on only as the user's rights say: a window the catalogue does
// not list, or a user without a rights row for its entry, gets none of them.
TEST_F(MaterialPlan, OnlyTheUsersRightsTurnModifyQueryAndPrintOn)
{
    struct Case {
        const char *what;
        const char *catalogued; // the catalogue entry of frmPMrp, none when null
        const char *rights;     // modify, query, print of U1 on Pap003
        const char *usable;
    };
    const Case cases[] = {{"every right", "Pap003", "1, 1, 1", "MQP"},
                          {"query alone", "Pap003", "0, 1, 0", "Q"},
                          {"not in the catalogue", nullptr, "1, 1, 1", ""},
                          {"no rights row for the entry", "Pap099", "1, 1, 1", ""}};
    for (const Case &c : cases) {
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        if (c.catalogued)
            qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                             "F_Forms) values ('%1', '物料需求表', 'frmPMrp')")
                                  .arg(QLatin1StringView(c.catalogued)));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_ModifyRight, F_QueryRight, F_PrintRight) values "
                                         "('U1', 'Pap003', 1, %1)")
                              .arg(QLatin1StringView(c.rights)));
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.usable)) << c.what;
        close();
    }
}

// With no plan left the tree holds only its root: the planned purchase box is emptied, the
// header's labels keep what they showed.
TEST_F(MaterialPlan, ATreeOfTheRootAloneEmptiesTheBoxAndLeavesTheLabels)
{
    open();
    show("202603001");
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from T_PMrpi"));
    qe::test::execute(QStringLiteral("delete from T_PMrph"));
    click(Command::Null);
    ASSERT_EQ(window->tvwPMrp().nodeCount(), 1);
    EXPECT_EQ(text("lblProdNo"), QStringLiteral("202603001"));
    EXPECT_EQ(text("lblitemname"), QStringLiteral("成品一"));
    EXPECT_EQ(text("lblNeedQty"), QStringLiteral("100.0000"));
    EXPECT_EQ(window->findChild<QLineEdit *>(QStringLiteral("txtPlanPurQty"))->text(), QString());
}

// Lines handed to the special-material window one after the other add up there: the rows
// handed over before stay, one per item.
TEST_F(MaterialPlan, SpecialMaterialsHandedOverAddUpOnePerItem)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values ('C2', "
                                     "'子件二')"));
    qe::test::execute(QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, "
                                     "F_Status) values (202603001, 'C2', 50, 1)"));
    open();
    show("202603001");
    auto &g = window->gridPMrp();
    ASSERT_EQ(g.maxRows(), 2);
    auto *special = ShellFixture::open<planapp::frmPMrpSpice>();
    ASSERT_NE(special, nullptr);
    QStringList handed;
    for (int row : {1, 2, 1}) {
        g.selectRow(row - 1);
        window->AddSpecialMaterials();
        QStringList items;
        for (int r = 1; r <= special->gridSpProdNo().maxRows(); ++r)
            items << special->gridSpProdNo().text(r, 1);
        handed << items.join(u',');
    }
    EXPECT_EQ(handed.join(u' '), QStringLiteral("C1 C1,C2 C1,C2"));
    EXPECT_EQ(special->label(QStringLiteral("lblProdNo")).text(), QStringLiteral("202603001"));
}

// The query panel drops down over the frame: the header and the lines' tab keep their places.
TEST_F(MaterialPlan, TheQueryPanelLeavesTheHeaderAndTheLinesWhereTheyStand)
{
    open();
    window->show();
    QApplication::processEvents();
    auto *tabs = window->findChild<QTabWidget *>();
    auto *header = window->findChild<QGroupBox *>();
    ASSERT_NE(tabs, nullptr);
    ASSERT_NE(header, nullptr);
    const QPoint tabsAt = tabs->mapTo(window, QPoint()), headerAt = header->mapTo(window, QPoint());
    window->QureyClick();
    QApplication::processEvents();
    EXPECT_TRUE(window->findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible());
    EXPECT_EQ(tabs->mapTo(window, QPoint()), tabsAt);
    EXPECT_EQ(header->mapTo(window, QPoint()), headerAt);
    window->QureyClick();
    EXPECT_FALSE(window->findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible());
}

// With no batch shown the special-material window still has its first node chosen, and nothing
// is handed over.
TEST_F(MaterialPlan, NoBatchShownChoosesTheSpecialWindowsFirstNode)
{
    qe::test::execute(QStringLiteral("delete from T_PMrph"));
    open();
    ASSERT_EQ(text("lblProdNo"), QString());
    auto *special = ShellFixture::open<planapp::frmPMrpSpice>();
    ASSERT_NE(special, nullptr);
    special->tvwSpProdNo().setCurrentItem(nullptr);
    window->AddSpecialMaterials();
    EXPECT_EQ(special->tvwSpProdNo().currentItem(), special->tvwSpProdNo().node(1));
    EXPECT_EQ(special->gridSpProdNo().maxRows(), 0);
}

// Lines handed over for a batch other than the one the special-material window shows replace
// what it showed and follow that batch's own closed and cancelled lines, which it shows first.
TEST_F(MaterialPlan, LinesHandedOverForAnotherBatchFollowItsHandledLines)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values ('C2', "
                                     "'子件二')"));
    qe::test::execute(QStringLiteral(
        "insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty, F_Status) values "
        "(202602001, 'C1', 20, 1), (202602001, 'C2', 5, 3), (202603001, 'C2', 50, 2)"));
    open();
    auto *special = ShellFixture::open<planapp::frmPMrpSpice>();
    ASSERT_NE(special, nullptr);
    ASSERT_EQ(special->label(QStringLiteral("lblProdNo")).text(), QStringLiteral("202603001"));
    show("202602001");
    auto &g = window->gridPMrp();
    for (int row = 1; row <= g.maxRows(); ++row)
        if (g.text(row, 1) == QStringLiteral("C1"))
            g.selectRow(row - 1);
    window->AddSpecialMaterials();
    QStringList rows;
    for (int r = 1; r <= special->gridSpProdNo().maxRows(); ++r)
        rows << special->gridSpProdNo().text(r, 1) + u':' + special->gridSpProdNo().text(r, 6);
    EXPECT_EQ(rows.join(u','), QStringLiteral("C2:取消,C1:"));
    EXPECT_EQ(special->label(QStringLiteral("lblProdNo")).text(), QStringLiteral("202602001"));
}

// The batch handed over is shown there by its review, header and handled lines only; its
// product comes from the MRP window, so a header deleted meanwhile on another workstation
// raises no not-found message.
TEST_F(MaterialPlan, LinesHandedOverForABatchWhoseHeaderWasDeletedMeanwhileRaiseNoMessage)
{
    open();
    auto *special = ShellFixture::open<planapp::frmPMrpSpice>();
    ASSERT_NE(special, nullptr);
    show("202603001");
    qe::test::execute(QStringLiteral("delete from T_PMrph where F_ProdNo = 202603001"));
    window->gridPMrp().selectRow(0);
    messages.clear();
    window->AddSpecialMaterials();
    EXPECT_EQ(messages.texts(), QStringList());
    EXPECT_EQ(special->label(QStringLiteral("lblProdNo")).text(), QStringLiteral("202603001"));
    EXPECT_EQ(special->label(QStringLiteral("lblItemNo")).text(), QStringLiteral("FG1"));
    ASSERT_EQ(special->gridSpProdNo().maxRows(), 1);
    EXPECT_EQ(special->gridSpProdNo().text(1, 1), QStringLiteral("C1"));
}

TEST_F(MaterialPlan, ARefreshNetsTheBillAgainstWhatIsBoughtAndTheSaveWritesTheWholePlan)
{
    open();
    show("202603001");
    click(Command::Update);
    window->txtPlanPurQty().setText(QStringLiteral("40"));
    window->cmdCount_Click();
    waitForLines();
    // (100 - 40) x 2 x 1.1 of C1, nothing in stock or bought.
    EXPECT_EQ(window->gridPMrp().text(1, 12), QStringLiteral("132.0000"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_PlanPurQty, F_NeedQty) from T_PMrph "
                                    "where F_ProdNo = 202603001")),
              "40|100");
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_RequestQty, coalesce(F_Status, '')) "
                                    "from T_PMrpi where F_ProdNo = 202603001")),
              "132|")
        << "the line written again, its special handling cleared";
    EXPECT_FALSE(window->modifying());
    EXPECT_EQ(usable(), QStringLiteral("MQP"));
}

// A dosage and a waste of seven places show as they are and are saved as they were shown,
// never rounded to six digits on the way.
TEST_F(MaterialPlan, ADosageOfManyPlacesIsShownAndSavedWhole)
{
    qe::test::execute(QStringLiteral("update T_EBom set F_Dosage = 0.3333333, F_Waste = 0.0416667 "
                                     "where F_GoodsNo = 'FG1'"));
    open();
    show("202603001");
    click(Command::Update);
    window->cmdCount_Click();
    waitForLines();
    auto &g = window->gridPMrp();
    EXPECT_EQ(g.text(1, 5) + u'|' + g.text(1, 6), QStringLiteral("0.3333333|0.0416667"));
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(scalar(QStringLiteral("select concat_ws('|', F_Dosage, F_Waste) from T_PMrpi "
                                    "where F_ProdNo = 202603001")),
              "0.3333333|0.0416667");
}

TEST_F(MaterialPlan, ALargeBillShowsProgressAndAStoppedRunIsNeverSaved)
{
    open();
    auto &tree = window->tvwPMrp();
    tree.selectNode(tree.findText(QStringLiteral("202603002")));
    window->TreeviewClick();
    waitForLines();
    click(Command::Update);
    window->cmdCount_Click();
    EXPECT_TRUE(window->isRunning()) << "the bill is worked out on the window's timer";
    EXPECT_TRUE(window->button(QStringLiteral("cmdStop")).isVisibleTo(window));
    QTest::qWait(1);
    window->stopRun();
    EXPECT_FALSE(window->isRunning());
    const int reached = window->gridPMrp().maxRows();
    EXPECT_LT(reached, 400) << "stopped between two parts";
    EXPECT_EQ(window->gridPMrp().text(reached, 1).isEmpty(), false);

    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(messages.texts().value(1),
              QStringLiteral("物料明细尚未全部计算完成，请重新刷新物料明细后再保存"));
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_PMrpi where F_ProdNo = 202603002")),
              "0");

    window->cmdCount_Click();
    waitForLines();
    EXPECT_EQ(window->gridPMrp().maxRows(), 400);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_PMrpi where F_ProdNo = 202603002")),
              "400");
}

// A planned purchase typed while the lines are being worked out changes none of them: every
// line of the run takes the figures as they stood at the click.
TEST_F(MaterialPlan, APlannedPurchaseTypedDuringARefreshLeavesTheRunsLinesAlike)
{
    open();
    show("202603002");
    click(Command::Update);
    window->txtPlanPurQty().setText(QStringLiteral("0"));
    window->cmdCount_Click();
    auto &g = window->gridPMrp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !g.text(1, 12).isEmpty(); }, 20000));
    window->txtPlanPurQty().setText(text("lblNeedQty"));
    waitForLines();
    ASSERT_EQ(g.maxRows(), 400);
    EXPECT_NE(g.text(1, 12), QStringLiteral(".0000"));
    EXPECT_EQ(g.text(400, 12), g.text(1, 12));
}

// A refresh after a stopped run, of a product whose bill is no longer approved, leaves no line
// to work out: the save deletes the batch's lines and gives their reservations back.
TEST_F(MaterialPlan, ARefreshToNoApprovedBillSavesTheBatchWithoutLinesAfterAStoppedRun)
{
    for (const char *sql :
         {"insert into T_PMrpi (F_ProdNo, F_ItemNo, F_RequestQty) values (202603002, 'P001', 1)",
          "insert into T_WStockQtys (F_ProdNo, F_ItemNo, F_ReduceQty) values (202603002, 'P001', "
          "5)",
          "insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values ('P001', 2)"})
        qe::test::execute(QString::fromUtf8(sql));
    open();
    show("202603002");
    click(Command::Update);
    window->cmdCount_Click();
    QTest::qWait(1);
    window->stopRun();
    ASSERT_LT(window->gridPMrp().maxRows(), 400);
    qe::test::execute(
        QStringLiteral("update T_EBomCheck set F_Approve = '' where F_GoodsNo = 'FG9'"));
    window->cmdCount_Click();
    EXPECT_EQ(window->gridPMrp().maxRows(), 0);
    messages.clear();
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Save);
    EXPECT_EQ(messages.texts().size(), 1) << messages.texts().join(u'/').toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from T_PMrpi where F_ProdNo = 202603002")),
              "0");
    EXPECT_EQ(scalar(QStringLiteral("select concat(count(s.F_ItemNo), '|', max(h.F_NoPoStockQty)) "
                                    "from T_WStockQtyh h left join T_WStockQtys s on s.F_ItemNo = "
                                    "h.F_ItemNo where h.F_ItemNo = 'P001'")),
              "0|7");
    EXPECT_FALSE(window->modifying());
}

// A batch whose figures cannot be shown leaves the lines of the batch shown before as they
// are: the lines still being worked out for that batch go on with that batch's own figures.
TEST_F(MaterialPlan, ABatchThatCannotBeShownLeavesTheLinesOfTheBatchBefore)
{
    QStringList lines, reservations;
    for (int i = 1; i <= 400; ++i) {
        const QString part = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        lines << QStringLiteral("(202603002, '%1', 1, 0)").arg(part);
        reservations << QStringLiteral("(202603002, '%1', 5)").arg(part);
    }
    qe::test::execute(QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, "
                                     "F_RequestQty) values ") +
                      lines.join(u','));
    qe::test::execute(
        QStringLiteral("insert into T_WStockQtys (F_ProdNo, F_ItemNo, F_ReduceQty) values ") +
        reservations.join(u','));
    open();
    auto &tree = window->tvwPMrp();
    tree.selectNode(tree.findText(QStringLiteral("202603002")));
    window->TreeviewClick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->gridPMrp().maxRows() == 400; }, 20000));
    ASSERT_TRUE(window->isRunning());
    qe::test::execute(QStringLiteral("delete from T_PMrph where F_ProdNo = 202603001"));
    tree.selectNode(tree.findText(QStringLiteral("202603001")));
    window->TreeviewClick();
    EXPECT_TRUE(QTest::qWaitFor([&] { return text("lblNeedQty").isEmpty(); }, 20000))
        << "the figures of a batch without a plan";
    waitForLines();
    auto &g = window->gridPMrp();
    ASSERT_EQ(g.maxRows(), 400);
    // Each part's reservation of 5 lowered to the batch's need of 1; another batch's figures
    // would reserve nothing.
    QStringList others;
    for (int row = 1; row <= g.maxRows(); ++row)
        if (g.text(row, 11) != QStringLiteral("1.0000"))
            others << g.text(row, 1) + u':' + g.text(row, 11);
    EXPECT_EQ(others.join(u',').toStdString(), "");
    EXPECT_EQ(text("lblProdNo"), QStringLiteral("202603002"));
}

TEST_F(MaterialPlan, TheLocatorFindsPlansByRangeAndShowsTheChosenBatch)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmLocaltionPMrp"),
                                          [] { return new planapp::frmLocaltionPMrp; });
    open();
    // 定位查询 opens the locator in front, the batch shown here selected in the tree.
    const QString shown = text("lblProdNo");
    window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    auto *locator = qobject_cast<planapp::frmLocaltionPMrp *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmLocaltionPMrp")));
    ASSERT_NE(locator, nullptr);
    EXPECT_TRUE(locator->isVisible());
    ASSERT_NE(window->findChild<qe::widgets::NodeTree *>()->currentItem(), nullptr);
    EXPECT_EQ(window->findChild<qe::widgets::NodeTree *>()->currentItem()->text(0), shown);
    locator->box(QStringLiteral("txtProdNoFr")).setText(QStringLiteral("202602001"));
    locator->box(QStringLiteral("txtItemNoTo")).setText(QStringLiteral("FG1"));
    locator->query();
    auto &g = locator->grid();
    ASSERT_EQ(g.maxRows(), 2) << "the FG9 plan is above the item range";
    EXPECT_EQ(qe::test::greyRows(g), QStringLiteral("1"));
    locator->grid().setActiveCell(2, 1);
    const QString chosen = g.text(2, 1);
    locator->choose();
    waitForLines();
    EXPECT_EQ(text("lblProdNo"), chosen);
}

// A found plan is the locator's active row until the user clicks another: 确定 right after the
// query shows it.
TEST_F(MaterialPlan, TheLocatorsConfirmWithoutAClickShowsTheFirstPlanFound)
{
    shell::WindowRegistry::instance().add(QStringLiteral("frmLocaltionPMrp"),
                                          [] { return new planapp::frmLocaltionPMrp; });
    open();
    ASSERT_NE(text("lblProdNo"), QStringLiteral("202602001"));
    window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    auto *locator = qobject_cast<planapp::frmLocaltionPMrp *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("frmLocaltionPMrp")));
    ASSERT_NE(locator, nullptr);
    for (const char *bound : {"txtProdNoFr", "txtProdNoTo"})
        locator->box(QString::fromLatin1(bound)).setText(QStringLiteral("202602001"));
    QTest::mouseClick(locator->findChild<QPushButton *>(QStringLiteral("cmdQueryBCust")),
                      Qt::LeftButton);
    ASSERT_EQ(locator->grid().maxRows(), 1);
    const QPointer<planapp::frmLocaltionPMrp> chosen = locator;
    QTest::mouseClick(locator->findChild<QPushButton *>(QStringLiteral("cmdok")), Qt::LeftButton);
    waitForLines();
    EXPECT_TRUE(!chosen || !chosen->isVisible());
    EXPECT_EQ(text("lblProdNo"), QStringLiteral("202602001"));
}

// A plan shows the first sales order among the order lines of its batch; a plan of batch 0
// shows none, though order lines without a batch have one.
TEST_F(MaterialPlan, TheLocatorShowsTheSalesOrderOfAPlansOwnBatchOnly)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(QStringLiteral("frmLocaltionPMrp"), [] { return new planapp::frmLocaltionPMrp; });
    qe::test::clearTables({"T_BOrderh", "T_BCustom"});
    for (const char *sql :
         {"insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty, F_Status) values (0, 'FG1', 3, 1)",
          "insert into T_BOrderh (F_OrderNo, F_OrderDate, F_CustNo) values "
          "(20260301001, '2026-03-01', 'C01'), (20260101001, '2026-01-01', 'C02')",
          "insert into T_BOrderi (F_OrderNo, F_No, F_ProdNo, F_ItemNo) values "
          "(20260301001, '1', 202603001, 'FG1'), (20260101001, '1', 0, 'FG1')",
          "insert into T_BCustom (F_CustNo, F_CustName) values ('C01', '东方'), ('C02', '西方')"})
        qe::test::execute(QString::fromUtf8(sql));
    open();
    window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    auto *locator = qobject_cast<planapp::frmLocaltionPMrp *>(
        registry.openWindow(QStringLiteral("frmLocaltionPMrp")));
    ASSERT_NE(locator, nullptr);
    locator->box(QStringLiteral("txtProdNoTo")).setText(QStringLiteral("202603001"));
    locator->query();
    auto &g = locator->grid();
    QMap<QString, QString> orders;
    for (int row = 1; row <= g.maxRows(); ++row)
        orders.insert(g.text(row, 1),
                      QStringList{g.text(row, 2), g.text(row, 3), g.text(row, 4)}.join(u'|'));
    const std::pair<const char *, const char *> cases[] = {
        {"202603001", "2026-03-01|C01|东方"}, {"202602001", "||"}, {"0", "||"}};
    for (auto [batch, order] : cases)
        EXPECT_EQ(orders.value(QString::fromLatin1(batch), QStringLiteral("missing")),
                  QString::fromUtf8(order))
            << batch;
    locator->close();
}

// A batch that the MRP window's tree does not list (planned after the window opened) closes the
// locator and shows the window's own batch again, as stored now; a double-click on a found row
// chooses nothing.
TEST_F(MaterialPlan, ABatchTheTreeLacksShowsTheWindowsOwnBatchAgain)
{
    auto &registry = shell::WindowRegistry::instance();
    registry.add(QStringLiteral("frmLocaltionPMrp"), [] { return new planapp::frmLocaltionPMrp; });
    open();
    const QString shown = text("lblProdNo");
    const QString name = text("lblitemname");
    qe::test::execute(QStringLiteral("insert into T_PMrph (F_ProdNo, F_ItemNo, F_OrderQty, "
                                     "F_Status) values (202601009, 'FG1', 5, 1)"));
    window->findChild<QPushButton *>(QStringLiteral("Command3"))->click();
    auto *locator = qobject_cast<planapp::frmLocaltionPMrp *>(
        registry.openWindow(QStringLiteral("frmLocaltionPMrp")));
    ASSERT_NE(locator, nullptr);
    qe::test::execute(QStringLiteral("update T_EItem set F_ItemName = '改名' where F_ItemNo = "
                                     "'%1'")
                          .arg(text("lblItemNo")));
    qe::test::execute(
        QStringLiteral("update T_POrder set F_Status = 1 where F_ProdNo = %1").arg(shown));
    locator->box(QStringLiteral("txtProdNoFr")).setText(QStringLiteral("202601009"));
    locator->box(QStringLiteral("txtProdNoTo")).setText(QStringLiteral("202601009"));
    locator->query();
    ASSERT_EQ(locator->grid().maxRows(), 1);
    locator->grid().setActiveCell(1, 1);
    Q_EMIT locator->grid().cellDoubleClicked(1, 1);
    ASSERT_TRUE(locator->isVisible());
    EXPECT_EQ(text("lblitemname"), name) << "nothing chosen yet";
    const QPointer<planapp::frmLocaltionPMrp> chosen = locator;
    locator->choose();
    waitForLines();
    EXPECT_TRUE(!chosen || !chosen->isVisible());
    EXPECT_EQ(text("lblProdNo"), shown);
    EXPECT_EQ(text("lblStatus"), QStringLiteral("结案")) << "the own batch shown again";
    EXPECT_EQ(text("lblitemname"), name) << "its product unchanged, looked up no more";
}

// A batch chosen in the tree is read on the next turn, the busy notice standing until then.
TEST_F(MaterialPlan, AChosenBatchIsReadAfterTheBusyNoticeShows)
{
    open();
    show("202603001");
    auto &tree = window->tvwPMrp();
    tree.selectNode(tree.findText(QStringLiteral("202602001")));
    window->TreeviewClick();
    const QLabel &busy = window->label(QStringLiteral("lblCaption"));
    EXPECT_TRUE(busy.isVisibleTo(window));
    EXPECT_EQ(busy.text(), QStringLiteral("正在读取数据，请稍等... "));
    EXPECT_EQ(text("lblProdNo"), QStringLiteral("202603001")) << "not read yet";
    waitForLines();
    EXPECT_EQ(text("lblProdNo"), QStringLiteral("202602001"));
    EXPECT_FALSE(busy.isVisibleTo(window));
}

} // namespace

// The sales order's and the product's labels are looked up when the batch or the product
// shown changes; a batch shown again keeps what its labels showed.
TEST_F(MaterialPlan, TheHeaderLooksUpOnlyWhatAChangedLabelNames)
{
    open();
    show("202603001");
    qe::test::execute(QStringLiteral("update T_POrderChk set F_CustNo = 'C99'"));
    qe::test::execute(QStringLiteral("update T_EItem set F_ItemName = concat(F_ItemName, '新')"));
    const struct {
        const char *batch, *customer, *product;
    } cases[] = {{"202603001", "C01", "成品一"},
                 {"202602001", "C99", "成品一"},
                 {"202603002", "C99", "大成品新"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.batch);
        show(c.batch);
        EXPECT_EQ(text("lblProdNo"), QString::fromLatin1(c.batch));
        EXPECT_EQ(text("lblCustNo"), QString::fromUtf8(c.customer));
        EXPECT_EQ(text("lblitemname"), QString::fromUtf8(c.product));
    }
}

// A click beside the batches shows the chosen batch again, as a click on it does.
TEST_F(MaterialPlan, AClickBesideTheBatchesShowsTheChosenBatchAgain)
{
    open();
    show("202603001");
    window->label(QStringLiteral("lblItemNo")).clear();
    auto &tree = window->tvwPMrp();
    const QPoint beside(tree.viewport()->width() / 2, tree.viewport()->height() - 3);
    ASSERT_EQ(tree.itemAt(beside), nullptr);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, beside);
    waitForLines();
    EXPECT_EQ(tree.currentItem(), tree.findText(QStringLiteral("202603001")));
    EXPECT_EQ(text("lblItemNo"), QStringLiteral("FG1"));
}
