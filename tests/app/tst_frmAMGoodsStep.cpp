/*
 * Drives a routing window that keeps product and step pairs in t_MGoodsStep, checking its boxes,
 * tree, toolbar and messages against the stored rows. The fixture seeds the master data, registers
 * the windows and logs a user in, but leaves the opening to each test, since some need rows stored
 * beforehand. A typical test opens, searches to fill the tree, shows a step by selecting its node
 * and calling TreeviewClick(), then edits and saves. Results are read through stored() for the
 * table, nodes() for the tree and usable() for the enabled commands, whose letters stand for Add,
 * Modify, Delete, Query, Save and Cancel.
 */
#include "app/engineering/EngWindows.h"
#include "app/suite/SuiteWindows.h"
#include "app/suite/frmAMGoodsStep.h"
#include "controls/toolbar/BandBar2.h"
#include "platform/widgets/ListChoice.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/TreeClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

using frame::WindowMode;
using suiteapp::frmAMGoodsStep;
using toolbar::Command;

namespace {

// The routing window over two products, a material, two steps, a department and a machine.
class RoutingWindow : public qe::test::WindowTest<frmAMGoodsStep> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Both sets of windows are registered because the product finder opened from this window
        // is a class of engapp.
        suiteapp::registerWindows(shell::WindowRegistry::instance());
        engapp::registerWindows(shell::WindowRegistry::instance());
        // t_MGoodsStep is emptied and not seeded, so stored() is empty until a test inserts or
        // saves a row.
        qe::test::clearTables({"T_EItem", "T_MakeStep", "T_Equipment", "T_SDepartment",
                               "t_MGoodsStep", "T_SModule", "T_SRight", "T_SLog"});
        for (const char *sql :
             {"insert into T_EItem (F_ItemNo, F_ItemName, F_Type) values ('P1', '面板', '成品'), "
              "('P2', '外壳', '成品'), ('M1', '钢板', '材料')",
              "insert into T_MakeStep values ('S1', '切割'), ('S2', '焊接')",
              "insert into T_Equipment (F_AotoCode, F_AotoName) values ('E1', '激光机')",
              "insert into T_SDepartment values ('D1', '一车间')",
              "insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
              "values ('Aap020', '产品工艺工时', 'frmAMGoodsStep')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
              "F_ModifyRight, F_DeleteRight) values ('U1', 'Aap020', 1, 1, 1, 1)"})
            qe::test::execute(QString::fromUtf8(sql));
        // The module and its rights stand in the tables before the login and before any test opens
        // the window.
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    QLineEdit &box(const char *name) { return window->box(QString::fromLatin1(name)); }
    // Types a product and a step as a clerk does, the product box left afterwards.
    void typeRow(const char *product, const char *step)
    {
        // Setting the text does not count as leaving the box, so the product check is called by
        // hand. The step gets no such call here: its name is looked up as its text changes, as the
        // checks on txtStepName show.
        box("txtItemCode").setText(QString::fromUtf8(product));
        window->checkProduct();
        box("txtStepCode").setText(QString::fromUtf8(step));
    }
    QString stored()
    {
        // concat_ws leaves out null values together with their separator, so a null column would
        // shift the fields after it. P1|S1||||0|0|0|0 therefore also proves that department,
        // machine and rule are stored as empty texts and not as null. With no rows group_concat
        // gives null, which becomes an empty string.
        return qe::test::scalar(
                   QStringLiteral("select group_concat(concat_ws('|', F_ItemCode, F_StepCode, "
                                  "F_DepartCode, F_AotoCode, F_StepType, F_WorkPhour, F_WorkNum, "
                                  "F_AotoCost, F_Key) order by F_ItemCode, F_StepCode "
                                  "separator ' ') from t_MGoodsStep"))
            .toString();
    }
    // The tree's texts in the order of its nodes.
    QStringList nodes()
    {
        QStringList texts;
        // Nodes count from 1 in the order shown: the root is 1, the first product 2 and its first
        // step 3. Tests that select a node by number rely on this.
        for (int n = 1; n <= window->tree().nodeCount(); ++n)
            texts << window->tree().node(n)->text(0);
        return texts;
    }
    // Goes through the search panel: Query brings it up and Command1Click() runs the search. An
    // empty product lists all of them.
    void search(const char *product)
    {
        click(Command::Query);
        window->searchBox().setText(QString::fromUtf8(product));
        window->Command1Click();
    }
};

TEST_F(RoutingWindow, OpensWithItsPromptAndOnlyAddAndQuery)
{
    open();
    EXPECT_EQ(nodes(), QStringList{QStringLiteral("请查询产品工艺工时")});
    // One letter for each usable command: A for Add and Q for Query. Modify and Delete are missing
    // because no row is shown yet.
    EXPECT_EQ(usable(), QStringLiteral("AQ"));
    EXPECT_FALSE(box("txtItemCode").isReadOnly());
    EXPECT_TRUE(box("txtStepCode").isReadOnly());
    EXPECT_FALSE(box("txtDepartCode").isEnabled());
    EXPECT_EQ(window->ruleList().currentIndex(), -1) << "no allocation rule chosen";

    // A row added without choosing a rule stores none.
    click(Command::Add);
    typeRow("P1", "S1");
    click(Command::Save);
    // The three empty fields after S1 are department, machine and rule; the four zeros are the
    // figures left untouched and F_Key.
    EXPECT_EQ(stored(), QStringLiteral("P1|S1||||0|0|0|0"));
}

TEST_F(RoutingWindow, AddedRowIsStoredWithItsFiguresAndChosenInTheTree)
{
    open();
    click(Command::Add);
    // While adding, Save and Cancel take the place of the other commands.
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    typeRow("P1", "S2");
    // The blanks are there on purpose: the lookup finds D1 despite them and puts the code back
    // without them.
    box("txtDepartCode").setText(QStringLiteral(" D1 "));
    box("txtAotoCode").setText(QStringLiteral("E1"));
    EXPECT_EQ(box("txtItemName").text(), QStringLiteral("面板"));
    EXPECT_EQ(box("txtStepName").text(), QStringLiteral("焊接"));
    EXPECT_EQ(box("txtDepartCode").text(), QStringLiteral("D1")) << "the code as found";
    EXPECT_EQ(box("txtDepartName").text(), QStringLiteral("一车间"));
    EXPECT_EQ(box("txtAotoName").text(), QStringLiteral("激光机"));
    // The figures are read up to the first character that does not fit a number: 1,5 is stored as
    // 1, abc as 0, and the blank before 2.25 is skipped. The expected row below carries these
    // three values.
    box("txtWorkPHour").setText(QStringLiteral("1,5"));
    box("txtWorkNum").setText(QStringLiteral("abc"));
    box("txtAotoCost").setText(QStringLiteral(" 2.25"));
    // Entry 1 is the second of the list, 计时, as the stored row shows.
    window->ruleList().setCurrentIndex(1);
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(stored(), QStringLiteral("P1|S2|D1|E1|计时|1|0|2.25|0"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // The tree was filled by the save alone, without a search: the root takes its usual text in
    // place of the prompt, followed by the product and the step.
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("产品工艺工时"), QStringLiteral("P1"),
                                    QStringLiteral("S2")}));
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("S2"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQ")) << "the saved row stays shown";
}

// Each refused save must keep the window adding, so that the clerk can correct the entry, and must
// leave the table empty. The cases differ in which check speaks and which box is emptied by it.
TEST_F(RoutingWindow, ProductAndStepChecksAndTheirMessages)
{
    struct Case {
        const char *what;
        const char *product;
        const char *step;
        // All messages from typing to saving, in order. The material gives two: the product check
        // refuses it and empties the box, and the save then finds the box empty.
        QStringList messages;
        const char *productLeft; // what the product box holds afterwards
        const char *stepLeft;
    };
    const std::vector<Case> cases = {
        {"a material has no routing",
         "M1",
         "S1",
         {QStringLiteral("材料不能设置工艺路线"),
          QStringLiteral("产品编码错误或者为空，请填写完整才可以保存")},
         "",
         "S1"},
        {"an unknown item is emptied silently",
         "X9",
         "S1",
         {QStringLiteral("产品编码错误或者为空，请填写完整才可以保存")},
         "",
         "S1"},
        {"an unknown step",
         "P1",
         "S9",
         {QStringLiteral("工艺路线错误或者为空，请填写完整才可以保存")},
         "P1",
         ""},
    };
    open();
    for (const Case &c : cases) {
        click(Command::Add);
        // Cleared after Add and before typing, so that the messages of the product check made by
        // typeRow() are counted with those of the save.
        messages.clear();
        typeRow(c.product, c.step);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), c.messages) << c.what;
        EXPECT_EQ(box("txtItemCode").text(), QString::fromUtf8(c.productLeft)) << c.what;
        EXPECT_EQ(box("txtStepCode").text(), QString::fromUtf8(c.stepLeft)) << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Adding) << c.what;
        // Cancels the refused entry, so the next round can press Add again.
        click(Command::Null);
    }
    EXPECT_EQ(stored(), QString());
}

TEST_F(RoutingWindow, APairStoredAlreadyIsToldTwiceAndNotWritten)
{
    // The remark marks the row as the old one: the save passes no remark, so an overwritten row
    // would lose it.
    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, "
                                     "F_Remark) values ('P1', 'S1', '原有')"));
    open();
    click(Command::Add);
    typeRow("P1", "S1");
    click(Command::Save);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("生成的工艺路线已存在，请重新处理"),
                                             QStringLiteral("已经成在相同的代号！")}));
    // Unlike a failed check, which stays in Adding, a duplicate pair ends the entry.
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    // group_concat would join a second row's remark with a comma, so this single text shows both
    // that the old row is untouched and that none was added.
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(F_Remark) from t_MGoodsStep"))
                  .toString(),
              QStringLiteral("原有"));
}

// A modify that finds no row of its pair, deleted meanwhile or another step chosen by the
// finder, says so, writes nothing and keeps modifying.
TEST_F(RoutingWindow, AModifyOfAPairWithoutARowSaysSoAndWritesNothing)
{
    const struct {
        const char *name;
        const char *step;
        // A statement run between the start of the edit and the save, in the place of another
        // user. The second case needs none, and do 0 changes nothing.
        const char *meanwhile;
        const char *left;
    } cases[] = {
        {"deleted meanwhile", "S1", "delete from t_MGoodsStep", ""},
        {"another step chosen", "S2", "do 0", "P1|S1||||0|0|0|0"},
    };
    for (const auto &c : cases) {
        // The rounds share the test's database, so the row of the round before is removed before a
        // new one is stored.
        qe::test::execute(QStringLiteral("delete from t_MGoodsStep"));
        qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode) "
                                         "values ('P1', 'S1')"));
        open();
        search("");
        // Node 3 is the step S1, after the root and P1. Selecting chooses the node without showing
        // its row; TreeviewClick() does that.
        window->tree().selectNode(window->tree().node(3));
        window->TreeviewClick();
        click(Command::Update);
        // In the second round the box now names P1 with S2, which has no row. The stored S1 must
        // not be changed in its stead, so its F_WorkNum stays 0 although 3 was typed.
        box("txtStepCode").setText(QString::fromUtf8(c.step));
        box("txtWorkNum").setText(QStringLiteral("3"));
        qe::test::execute(QString::fromUtf8(c.meanwhile));
        messages.clear();
        click(Command::Save);
        EXPECT_EQ(messages.texts(),
                  QStringList{QStringLiteral("没有该产品的这道工艺路线，本次修改没有完成！")})
            << c.name;
        EXPECT_EQ(stored(), QString::fromUtf8(c.left)) << c.name;
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.name;
        // Each round opens a window of its own, so the edit left unfinished here does not reach
        // the next one.
        close();
    }
}

TEST_F(RoutingWindow, SearchListsProductsAscendingAndAStepClickShowsItsRow)
{
    // P2 is inserted before P1, so a tree in the order of insertion would fail the check on
    // ascending products.
    qe::test::execute(QStringLiteral(
        "insert into t_MGoodsStep (F_ItemCode, F_StepCode, F_DepartCode, F_WorkPhour, "
        "F_StepType, F_Key) values ('P2', 'S1', 'D1', 0.5, '计件', 1), ('P1', 'S1', '', 0, '', 0), "
        "('P1', 'S2', '', 0, '', 0)"));
    open();
    search("");
    // The steps stand in the reverse of the order the table gives them (by its key here).
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("产品工艺工时"), QStringLiteral("P1"),
                                    QStringLiteral("S2"), QStringLiteral("S1"),
                                    QStringLiteral("P2"), QStringLiteral("S1")}));
    EXPECT_FALSE(window->searchPanel().isVisible());

    // Node 6 is the step under P2: root, P1, S2, S1, P2, S1. A search by text would be ambiguous,
    // as S1 occurs under both products.
    window->tree().selectNode(window->tree().node(6));
    window->TreeviewClick();
    EXPECT_EQ(box("txtItemCode").text(), QStringLiteral("P2"));
    EXPECT_EQ(box("txtItemName").text(), QStringLiteral("外壳"));
    // The row stores D1 alone; the name comes from the department table.
    EXPECT_EQ(box("txtDepartName").text(), QStringLiteral("一车间"));
    EXPECT_EQ(box("txtWorkPHour").text(), QStringLiteral("0.5"));
    EXPECT_EQ(window->ruleList().currentText(), QStringLiteral("计件"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQ"));

    search("P2");
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("产品工艺工时"), QStringLiteral("P2"),
                                    QStringLiteral("S1")}));
    EXPECT_EQ(usable(), QStringLiteral("AQ")) << "the search puts Modify and Delete off";
}

// A step shows on a click on the tree; a move with the arrow keys only chooses the node, so
// while modifying it neither overwrites the typed fields nor ends the edit.
TEST_F(RoutingWindow, AMoveWithTheArrowKeysChoosesAStepWithoutShowingIt)
{
    // The steps are listed in reverse, S2 above S1, so Down from S2 reaches S1.
    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, "
                                     "F_Remark) values ('P1', 'S1', '一'), ('P1', 'S2', '二')"));
    open();
    search("P1");
    window->tree().selectNode(window->tree().findText(QStringLiteral("S2")));
    window->TreeviewClick();
    ASSERT_EQ(box("txtStepCode").text(), QStringLiteral("S2"));
    click(Command::Update);
    box("txtWorkPHour").setText(QStringLiteral("2.5"));
    window->tree().setFocus();
    // The tree needs the focus and a real key event here, since selectNode() would not show what
    // the keyboard does.
    QTest::keyClick(&window->tree(), Qt::Key_Down);
    EXPECT_EQ(window->tree().currentItem()->text(0), QStringLiteral("S1"));
    // The current node and the shown step now differ on purpose: the boxes still hold S2 and the
    // typed 2.5, and a save would concern S2.
    EXPECT_EQ(box("txtStepCode").text(), QStringLiteral("S2"));
    EXPECT_EQ(box("txtWorkPHour").text(), QStringLiteral("2.5"));
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);
}

// A step shows its allocation rule as the list's entry of that text, blanks around the stored
// text counting; a rule the list lacks chooses no entry and keeps no text in its place.
TEST_F(RoutingWindow, AStepsAllocationRuleIsTheEntryOfItsTextOrNone)
{
    // One rule the list has, one it lacks, and one that equals an entry but for a leading blank.
    qe::test::execute(
        QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, F_StepType) values "
                       "('P1', 'S1', '计时'), ('P1', 'S2', '计重'), ('P1', 'S3', ' 计时')"));
    open();
    search("");
    const struct {
        const char *step;
        const char *rule; // the entry chosen; empty: none
    } cases[] = {{"S1", "计时"}, {"S2", ""}, {"S3", ""}};
    for (const auto &c : cases) {
        window->tree().selectNode(window->tree().findText(QString::fromLatin1(c.step)));
        window->TreeviewClick();
        const QComboBox &rule = window->ruleList();
        // With no entry chosen the combo box could still hold a text outside its list. Reading
        // that text here makes the empty expectation cover both: neither an entry nor a leftover
        // text.
        EXPECT_EQ(rule.currentIndex() >= 0 ? rule.currentText()
                                           : qe::widgets::unlistedText(rule).value_or(QString()),
                  QString::fromUtf8(c.rule))
            << c.step;
    }
}

TEST_F(RoutingWindow, DeleteAsksAndTakesTheShownRowAway)
{
    open();
    // Called directly, because the Delete command is not usable in a window that shows no row.
    window->DeleteClick();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("已无记录可删除！！！")});

    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode) values "
                                     "('P1', 'S1'), ('P1', 'S2')"));
    search("");
    // Node 3 is S2, not S1, because the steps stand in reverse. That is why S1 is the row left
    // over below.
    window->tree().selectNode(window->tree().node(3));
    window->TreeviewClick();
    messages.clear();
    // The answer is queued before the click, since the question is asked during it.
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    ASSERT_EQ(messages.messages().size(), 1);
    // The question names the product, not the step, though a single step is deleted.
    EXPECT_EQ(
        messages.messages()[0].text,
        QStringLiteral("注意！你正在执行编号为P1的产品工艺工时单的删除操作，是否真的执行该命令？"));
    EXPECT_EQ(messages.messages()[0].title, QStringLiteral("产品工艺工时"));
    EXPECT_EQ(stored(), QStringLiteral("P1|S1||||0|0|0|0"));
    // P1 keeps its node because S1 still stands under it.
    EXPECT_EQ(nodes(), (QStringList{QStringLiteral("产品工艺工时"), QStringLiteral("P1"),
                                    QStringLiteral("S1")}));
}

TEST_F(RoutingWindow, CancelShowsTheFirstStepOrRenamesAnEmptyTree)
{
    open();
    click(Command::Add);
    click(Command::Null);
    // With no step to fall back on, cancel renames the root, so its text differs from the prompt
    // seen on opening.
    EXPECT_EQ(nodes(), QStringList{QStringLiteral("无产品工艺工时存在")});
    EXPECT_EQ(usable(), QStringLiteral("AQ"));

    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, "
                                     "F_Remark) values ('P1', 'S1', '第一步')"));
    search("");
    click(Command::Add);
    // P2 and S2 differ from the stored row, so the checks after the cancel can tell a row loaded
    // again from boxes left as typed.
    typeRow("P2", "S2");
    click(Command::Null);
    EXPECT_EQ(box("txtItemCode").text(), QStringLiteral("P1"));
    EXPECT_EQ(box("txtStepName").text(), QStringLiteral("切割"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(stored(), QStringLiteral("P1|S1||||0|0|0|0")) << "nothing typed was written";
    EXPECT_EQ(usable(), QStringLiteral("AMDQ"));

    // The first step deleted meanwhile: no row is shown, Modify and Delete as the rights give.
    search("");
    click(Command::Add);
    // Deleted after the search, so the tree still lists the step when the cancel goes back to it.
    qe::test::execute(QStringLiteral("delete from t_MGoodsStep"));
    click(Command::Null);
    EXPECT_EQ(box("txtStepCode").text(), QStringLiteral("S1"));
    EXPECT_EQ(usable(), QStringLiteral("AMDQ"));
}

TEST_F(RoutingWindow, TheProductFinderIsTheEngineeringItemFinderAndTheProductIsCheckedAsItCloses)
{
    open();
    click(Command::Add);
    // Set without calling the product check, so no message has come yet and the one counted below
    // must come from the closing of the finder.
    box("txtItemCode").setText(QStringLiteral("M1"));
    window->findChild<QPushButton *>(QStringLiteral("cmdItemNo"))->click();
    // The click has returned while the finder is still up, so the finder does not block its caller
    // and can be examined and closed from here.
    QWidget *finder = QApplication::activeModalWidget();
    ASSERT_TRUE(finder);
    EXPECT_STREQ(finder->metaObject()->className(), "engapp::frmQueryEItem");
    EXPECT_EQ(finder->windowTitle(), QStringLiteral("工程-物料-查询"));
    finder->close();
    // Lets the events that follow the closing be handled before the messages are read.
    QApplication::processEvents();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("材料不能设置工艺路线")})
        << "the product check runs though nothing was chosen";
    EXPECT_EQ(box("txtItemCode").text(), QString());
}

} // namespace

// A click beside the steps shows the chosen step again, as a click on it does.
TEST_F(RoutingWindow, AClickBesideTheStepsShowsTheChosenStepAgain)
{
    // S1 stands second in the tree, so showing it again cannot be confused with a fall back to the
    // first step.
    qe::test::execute(QStringLiteral("insert into t_MGoodsStep (F_ItemCode, F_StepCode, "
                                     "F_Remark) values ('P1', 'S1', '原有'), ('P1', 'S2', '')"));
    open();
    search("P1");
    window->tree().setFocus(); // the search box left before, its own look-up not counted
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        window->tree(), window->tree().findText(QStringLiteral("S1")));
    EXPECT_EQ(box("txtStepCode").text(), QStringLiteral("S1"));
}
