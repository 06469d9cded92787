/*
 * Drives the supplier evaluation window against a test database and checks both what the clerk
 * sees and what reaches t_cscore and the day's counter in T_SItemNo. The fixture empties and
 * refills the tables before each test, so a test starts with suppliers and rights but no
 * evaluations. A test then opens the window, clicks toolbar commands and compares boxes, tree
 * nodes, collected messages and the string of usable commands. An answer to a question has to be
 * queued before the click that asks it. Messages pile up until they are cleared, so a test clears
 * them between steps whose messages it compares.
 */
#include "app/purchasing/frmCScore.h"
#include "controls/toolbar/BandBar.h"
#include "platform/widgets/NodeTree.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"
#include "tests/support/TreeClicks.h"

#include <QTest>

#include <QDate>
#include <QLocale>

#include <gtest/gtest.h>

using frame::WindowMode;
using purchapp::frmCScore;
using toolbar::Command;

namespace {

// A null result, such as group_concat over no rows, comes back as an empty string, so tests
// compare with QString() to say that nothing is stored.
QString scalarText(const QString &sql)
{
    return qe::test::scalar(sql).toString();
}

QString today()
{
    // The day is the database server's, the same curdate() that counter() filters by. 1 January
    // 2026 gives 20260101, and the day's first evaluation is then 20260101001.
    return scalarText(QStringLiteral("select date_format(curdate(), '%Y%m%d')"));
}

QString evaluations()
{
    // Gives "number:supplier:sum" for each evaluation in number order, as in "20260101001:S1:10
    // 20260101002:S1:20". group_concat skips a row in which one of the three fields is null.
    return scalarText(QStringLiteral("select group_concat(F_ScoreNo, ':', F_ProviderNo, ':', "
                                     "F_AvgScore order by F_ScoreNo separator ' ') from t_cscore"));
}

QString counter()
{
    // Reads the last number given out today. Two counter rows for the same day would come back
    // joined by a comma and fail the comparison, so this also checks that there is just one.
    return scalarText(QStringLiteral("select group_concat(F_No) from T_SItemNo where "
                                     "F_TableName = 't_cscore' and F_FnDate = curdate()"));
}

// The evaluation window for a user with every right on Cap009 over three suppliers, one of
// them of no kind.
class EvaluationWindow : public qe::test::WindowTest<frmCScore> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        qe::test::clearTables(
            {"t_cscore", "T_CProvider", "T_SItemNo", "T_SModule", "T_SRight", "T_SLog"});
        // F_Sort is the supplier's kind: 1 shows as 采购厂商 and 2 as 外发厂商. S3 has kind 0, which
        // belongs to neither group, so the tree has no place for its evaluations.
        for (const char *sql :
             {"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
              "('Cap009', '供应商评估表', 'frmCScore')",
              "insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
              "F_ModifyRight, F_DeleteRight, F_PrintRight) values ('U1', 'Cap009', 1, 1, 1, 1, 1)",
              "insert into T_CProvider (F_ProviderNo, F_Name, F_FullName, F_Sort) values "
              "('S1', '甲', '甲公司', 1), ('S2', '乙', '乙公司', 2), ('S3', '丙', '丙公司', 0)"})
            qe::test::execute(QString::fromUtf8(sql));
        // The user has to be U1, the one the rights row above was written for.
        logIn(QStringLiteral("U1"), QStringLiteral("用户"));
    }
    void seedEvaluations()
    {
        // The highest number belongs to S3, the supplier the tree does not list, so the evaluation
        // shown on opening has no node. No counter row is written along with these rows.
        qe::test::execute(QStringLiteral(
            "insert into t_cscore (F_ScoreNo, F_ScoreDate, F_ProviderNo, F_SendScore, F_AvgScore) "
            "values (20260101001, '2026-01-01', 'S1', 10, 10), (20260101002, '2026-01-01', 'S1', "
            "20, 20), (20260102001, '2026-01-02', 'S2', 5, 5), (20260103001, '2026-01-03', 'S3', "
            "1, 1)"));
    }
    // Types a score as a clerk does and leaves the field.
    void typeScore(const char *name, const char *text)
    {
        QLineEdit &box = window->box(QString::fromLatin1(name));
        box.setFocus();
        // The box already holds a score such as 0. Selecting it makes the typed digits replace it
        // instead of joining it.
        box.selectAll();
        QTest::keyClicks(&box, QString::fromLatin1(text));
        // Tab moves the focus on, so the window's handling of a left field has run before the
        // caller looks at messages or the sum.
        QTest::keyClick(&box, Qt::Key_Tab);
    }
};

TEST_F(EvaluationWindow, WithoutEvaluationsTheTreeSaysSoAndOnlyAddAndPrintAreOn)
{
    open();
    EXPECT_EQ(window->tvwCScore().nodeCount(), 1);
    // Nodes are numbered from 1, and the single node here is only the notice.
    EXPECT_EQ(window->tvwCScore().node(1)->text(0), QStringLiteral("无供应商评估记录存在"));
    EXPECT_EQ(window->box(QStringLiteral("txtSendScore")).text(), QStringLiteral("0"));
    EXPECT_EQ(window->box(QStringLiteral("txtAvgScore")).text(), QString());
    // Each letter stands for a command that is switched on: A Add, M Modify, D Delete, P Print,
    // and S and C for Save and Cancel while editing.
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

TEST_F(EvaluationWindow, TheTreeGroupsTheSuppliersByKindWithTheirNumbersNewestFirst)
{
    seedEvaluations();
    open();
    auto &tree = window->tvwCScore();
    QStringList texts;
    for (int i = 1; i <= tree.nodeCount(); ++i)
        texts << tree.node(i)->text(0);
    // The two kinds come first, then each supplier followed by its own numbers, newest first. That
    // makes seven nodes, as S3 and its 20260103001 are left out.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("采购厂商"), QStringLiteral("外发厂商"),
                                  QStringLiteral("S1_甲"), QStringLiteral("20260101002"),
                                  QStringLiteral("20260101001"), QStringLiteral("S2_乙"),
                                  QStringLiteral("20260102001")}));
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260103001"))
        << "the highest number is shown, also when its supplier has no node";
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
}

TEST_F(EvaluationWindow, AddNumbersFromTheDaysCounterChecksTheScoresAndSumsThem)
{
    open();
    click(Command::Add);
    // There is no counter row for today yet, so numbering starts at 001.
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), today() + QStringLiteral("001"));
    EXPECT_EQ(usable(), QStringLiteral("SC"));
    // No supplier has been entered, so the save is refused and the window goes on adding, which
    // lets the steps below continue with the same evaluation.
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("供应商代号不能为空")});

    messages.clear();
    // 25 is over what a single score may be, while the 20 typed further down is accepted. The
    // refused score goes back to 0.
    typeScore("txtQScore", "25");
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("你输入的内容不正确")});
    EXPECT_EQ(window->box(QStringLiteral("txtQScore")).text(), QStringLiteral("0"));

    messages.clear();
    window->box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("S2"));
    // Setting the supplier number is enough to fill in its kind: S2 has F_Sort 2.
    EXPECT_EQ(window->box(QStringLiteral("txtProviderType")).text(), QStringLiteral("外发厂商"));
    for (const char *name :
         {"txtSendScore", "txtQScore", "txtPriceScore", "txtServiceScore", "txtBusyScore"})
        typeScore(name, "20");
    // Despite its name the box holds the sum of the five scores, not their mean: 5 x 20 = 100.
    EXPECT_EQ(window->box(QStringLiteral("txtAvgScore")).text(), QStringLiteral("100"));
    click(Command::Save);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(evaluations(), today() + QStringLiteral("001:S2:100"));
    EXPECT_EQ(counter(), today() + QStringLiteral("001"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));

    click(Command::Add);
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), today() + QStringLiteral("002"));
    // Another workstation saves that number first: the save takes the next one.
    qe::test::execute(QStringLiteral("insert into t_cscore (F_ScoreNo, F_ScoreDate, F_ProviderNo) "
                                     "values (%1, curdate(), 'S1')")
                          .arg(today() + QStringLiteral("002")));
    window->box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("S1"));
    click(Command::Save);
    // 002 was proposed but is now taken, so the evaluation is stored as 003 and the clerk is told.
    // The counter has to follow to 003 as well.
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("生成的评估单号已存在，系统自动处理评估单号为") + today() +
                          QStringLiteral("003")});
    EXPECT_EQ(counter(), today() + QStringLiteral("003"));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the evaluation is stored under today's next number, and the clerk
// is told as by the look at today's highest.
TEST_F(EvaluationWindow, ANumberStoredWhileTheSaveAddsIsTakenAgain)
{
    open();
    click(Command::Add);
    const QString first = today() + QStringLiteral("001");
    const QString next = today() + QStringLiteral("002");
    ASSERT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), first);
    window->box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("S2"));
    messages.clear();
    // The other workstation's row is for S1 and this window's is for S2, so the stored suppliers
    // tell which of the two got which number.
    qe::test::whileAnotherCommits({QStringLiteral("insert into t_cscore (F_ScoreNo, F_ScoreDate, "
                                                  "F_ProviderNo) values (%1, curdate(), 'S1')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("生成的评估单号已存在，系统自动处理评估单号为") + next});
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_ScoreNo, ':', F_ProviderNo order "
                                        "by F_ScoreNo) from t_cscore")),
              first + QStringLiteral(":S1,") + next + QStringLiteral(":S2"));
    // The box must show the number really stored, not the one proposed when the add began.
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), next);
    EXPECT_EQ(counter(), next);
}

TEST_F(EvaluationWindow, DeleteLowersTheDaysCounterAndTheLastEvaluationEmptiesTheTree)
{
    open();
    // Two evaluations of one supplier give 001 and 002, with 002 on screen for the first delete.
    for (const char *supplier : {"S1", "S1"}) {
        click(Command::Add);
        window->box(QStringLiteral("txtProviderNo")).setText(QString::fromLatin1(supplier));
        click(Command::Save);
    }
    ASSERT_EQ(counter(), today() + QStringLiteral("002"));
    // Answering No must leave both the evaluation and the counter alone.
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("注意！你正在执行供应商评估编号为") + today() +
                          QStringLiteral("002的删除操作，是否真的执行该命令？")});
    EXPECT_EQ(counter(), today() + QStringLiteral("002"));

    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    // Deleting the highest number of the day takes the counter back from 002 to 001, and the
    // evaluation that remains is shown.
    EXPECT_EQ(counter(), today() + QStringLiteral("001"));
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), today() + QStringLiteral("001"));

    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    // With the day's last evaluation gone, the counter reads empty rather than 000.
    EXPECT_EQ(counter(), QString());
    EXPECT_EQ(evaluations(), QString());
    EXPECT_EQ(window->tvwCScore().node(1)->text(0), QStringLiteral("无供应商评估记录存在"));
    EXPECT_EQ(usable(), QStringLiteral("AP"));
}

TEST_F(EvaluationWindow, DeleteTakesOnlyTheEvaluationsNodeAndPassesOverOneTheTreeDoesNotList)
{
    seedEvaluations();
    open();
    auto &tree = window->tvwCScore();
    const int nodes = tree.nodeCount();
    // This pointer is kept across both deletes. It stays valid and expanded only if a delete
    // removes the one node concerned and does not fill the tree anew.
    QTreeWidgetItem *outsourcing = tree.findText(QStringLiteral("S2_乙"));
    outsourcing->setExpanded(true);

    // The highest number shown belongs to a supplier of neither kind: gone from the table,
    // it stays on screen with the tree as it was.
    ASSERT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260103001"));
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(evaluations(),
              QStringLiteral("20260101001:S1:10 20260101002:S1:20 20260102001:S2:5"));
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260103001"));
    EXPECT_EQ(tree.nodeCount(), nodes);

    tree.selectNode(tree.findText(QStringLiteral("20260101002")));
    // The node is selected first because the click handler shows whichever node is chosen.
    window->TreeviewClick();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(tree.nodeCount(), nodes - 1);
    EXPECT_EQ(tree.findText(QStringLiteral("20260101002")), nullptr);
    EXPECT_NE(tree.findText(QStringLiteral("20260101001")), nullptr);
    EXPECT_TRUE(outsourcing->isExpanded()) << "the other suppliers' nodes stay as the clerk left them";
    // 20260103001 went with the first delete, so 20260102001 is now the highest number left.
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260102001"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
}

TEST_F(EvaluationWindow, ASavedEvaluationCanBeChangedAlsoWhenTheTreeDoesNotListItsSupplier)
{
    open();
    click(Command::Add);
    window->box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("S3"));
    click(Command::Save);
    // No score was typed, so the stored sum is 0.
    EXPECT_EQ(evaluations(), today() + QStringLiteral("001:S3:0"));
    EXPECT_EQ(usable(), QStringLiteral("AMDP"));
    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("AP")) << "a cancel finds no evaluation in the tree";
}

// While an evaluation is modified the tree still shows the one clicked, and the save rewrites
// that one with the scores on screen; a cancel after adding shows the highest number again,
// its node chosen.
TEST_F(EvaluationWindow, AModifySavesTheEvaluationClickedLastAndACancelShowsTheHighest)
{
    seedEvaluations();
    open();
    auto &tree = window->tvwCScore();
    click(Command::Update);
    ASSERT_EQ(window->windowMode(), WindowMode::Modifying);
    tree.selectNode(tree.findText(QStringLiteral("20260101001")));
    window->TreeviewClick();
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260101001"));
    typeScore("txtQScore", "7");
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList());
    // Only F_QScore was typed: the stored 10 stays, 7 is added and the sum becomes 17. The
    // evaluation date keeps its old day.
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_ProviderNo, F_SendScore, "
                                        "F_QScore, F_AvgScore, date(F_ScoreDate)) from t_cscore "
                                        "where F_ScoreNo = 20260101001")),
              QStringLiteral("S1|10|7|17|2026-01-01"));
    // This evaluation was on screen when Modify was clicked, and the save must not have touched
    // it.
    EXPECT_EQ(scalarText(QStringLiteral("select F_QScore from t_cscore where F_ScoreNo = "
                                        "20260103001")),
              QStringLiteral("0"));

    click(Command::Add);
    click(Command::Null);
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260103001"));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// The toolbar follows the rights read when the window opened: rights taken away meanwhile leave
// Add, Modify, Delete and Print as they were after a cancel, a save and a delete, and count
// from the next opening.
TEST_F(EvaluationWindow, TheToolbarKeepsTheRightsReadWhenTheWindowOpened)
{
    seedEvaluations();
    open();
    ASSERT_EQ(usable(), QStringLiteral("AMDP"));
    // F_RunRight is left at 1, so the window can still be opened again below, then with no command
    // usable.
    qe::test::execute(QStringLiteral("update T_SRight set F_AddRight = 0, F_ModifyRight = 0, "
                                     "F_DeleteRight = 0, F_PrintRight = 0"));
    const std::pair<Command, Command> entries[] = {{Command::Add, Command::Null},
                                                   {Command::Update, Command::Save}};
    for (const auto &[begin, end] : entries) {
        click(begin);
        click(end);
        EXPECT_EQ(usable(), QStringLiteral("AMDP")) << int(end);
    }
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(usable(), QStringLiteral("AMDP")) << "after a delete";
    close();
    open();
    EXPECT_EQ(usable(), QString());
}

TEST_F(EvaluationWindow, PrintNeedsTheReportRight)
{
    open();
    click(Command::Print);
    // Print is switched on by the right on Cap009, yet the report asks for a right of its own,
    // which the fixture does not grant.
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("对不起，您没有查看本报表的权限！")});
}

TEST_F(EvaluationWindow, TheEvaluationDateShowsInTheWorkstationsShortFormAndIsStoredAsTheDay)
{
    const QDate day = qe::test::scalar(QStringLiteral("select curdate()")).toDate();
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // Each locale starts from empty tables. Otherwise the group_concat below would return
        // several dates instead of one.
        qe::test::clearTables({"t_cscore", "T_SItemNo"});
        open();
        click(Command::Add);
        EXPECT_EQ(window->box(QStringLiteral("txtScoreDate")).text(),
                  workstation.toString(day, QLocale::ShortFormat));
        window->box(QStringLiteral("txtProviderNo")).setText(QStringLiteral("S1"));
        click(Command::Save);
        // Saving again without a change makes the window read its own short-form text back, which
        // must give the same day.
        click(Command::Update);
        click(Command::Save);
        EXPECT_TRUE(messages.messages().isEmpty());
        EXPECT_EQ(qe::test::scalar(QStringLiteral("select group_concat(date(F_ScoreDate)) from "
                                                  "t_cscore"))
                      .toString(),
                  day.toString(Qt::ISODate));
        close();
    });
}

} // namespace

// A click beside the evaluations shows the chosen evaluation again, as a click on it does.
TEST_F(EvaluationWindow, AClickBesideTheEvaluationsShowsTheChosenEvaluationAgain)
{
    seedEvaluations();
    open();
    auto &tree = window->tvwCScore();
    qe::test::expectAClickBesideTheNodesShowsTheChosenNodeAgain(
        tree, tree.findText(QStringLiteral("20260101001")));
    // Opening showed 20260103001, so this number can only come from the node chosen in the helper.
    EXPECT_EQ(window->box(QStringLiteral("txtScoreNo")).text(), QStringLiteral("20260101001"));
}
