#include "app/sales/frmBCStudy.h"
#include "platform/widgets/NodeTree.h"
#include "tests/app/SalesWindowTesting.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::execute;
using qe::test::firstOfToday;
using qe::test::scalarText;
using salesapp::frmBCStudy;
using toolbar::Command;

namespace {

class SurveyWindow : public qe::test::SalesWindowTest<frmBCStudy> {
protected:
    void SetUp() override
    {
        SalesWindowTest::SetUp();
        qe::test::clearTables(
            {"T_SUser", "T_SModule", "T_SRight", "T_SLog", "T_BCStudy", "T_SItemNo", "T_BCustom"});
        qe::test::signInAsZhang();
        qe::test::grantWindow(QStringLiteral("Bap009"), QStringLiteral("满意度调查"),
                              QStringLiteral("frmBCStudy"),
                              {QStringLiteral("F_AddRight"), QStringLiteral("F_ModifyRight"),
                               QStringLiteral("F_DeleteRight")});
        execute(QStringLiteral("insert into T_BCustom (F_CustNo, F_CustName, F_Linkman_1st) "
                               "values ('C1', '东方', '陈先生')"));
    }
    QRadioButton &option(const QString &name) const
    {
        return *window->findChild<QRadioButton *>(name);
    }
};

// The title button over the tree is bold, with its caption and no action.
TEST_F(SurveyWindow, TheTitleButtonOverTheTreeIsBold)
{
    open();
    auto *title = window->findChild<QPushButton *>(QStringLiteral("cmd1"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("客户满意度调查         x"));
    EXPECT_TRUE(title->font().bold());
}

// Enter moves on from every text box and option of the panel along its tab order: number,
// date, director, each rating with its remark, the suggestion, the result.
TEST_F(SurveyWindow, EnterFollowsThePanelsTabOrder)
{
    open();
    click(Command::Add);
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QString();
    };
    const char *const order[] = {"txtInvestNo",   "txtInvestDate",      "txtDirector",
                                 "optSendQc1",    "txtSendQcDesc",      "optSendDate1",
                                 "txtSendDateDesc", "optService1",      "txtSendServiceDesc",
                                 "txtSuggestion", "optResult1"};
    for (int i = 0; i + 1 < int(std::size(order)); ++i) {
        QWidget *from = window->findChild<QWidget *>(QString::fromLatin1(order[i]));
        ASSERT_NE(from, nullptr) << order[i];
        if (auto *option = qobject_cast<QRadioButton *>(from))
            option->setChecked(true);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(focused(), QString::fromLatin1(order[i + 1])) << order[i];
    }
}

// Tab goes on from the customer, past the print buttons while they are hidden, round to the
// tree, and to the survey number where the tree is off while adding; the title button and the
// toolbar come after the result.
TEST_F(SurveyWindow, TabFromTheCustomerGoesRoundToTheTree)
{
    open();
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QString();
    };
    auto &customer = *window->findChild<QLineEdit *>(QStringLiteral("txtCustNo"));
    for (const bool adding : {false, true}) {
        SCOPED_TRACE(adding ? "adding" : "viewing");
        if (adding)
            click(Command::Add);
        customer.setFocus();
        QTest::keyClick(&customer, Qt::Key_Tab);
        EXPECT_EQ(focused(), adding ? QStringLiteral("txtInvestNo") : QStringLiteral("tvwBCStudy"));
    }
    EXPECT_EQ(window->findChild<QPushButton *>(QStringLiteral("cmd1"))->text(),
              QStringLiteral("客户满意度调查         x"));
}

// With the print panel shown, Tab goes on from the customer over both print buttons and round
// to the tree; from the result it reaches the title button and then the toolbar.
TEST_F(SurveyWindow, TabPassesTheShownPrintButtonsToTheTree)
{
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1"));
    open();
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                           : QString();
    };
    click(Command::Print);
    ASSERT_TRUE(window->findChild<QWidget *>(QStringLiteral("Picture1"))->isVisible());
    window->findChild<QLineEdit *>(QStringLiteral("txtCustNo"))->setFocus();
    for (const char *next : {"Command1", "Command2", "tvwBCStudy"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(focused(), QString::fromLatin1(next));
    }
    click(Command::Add);
    option(QStringLiteral("optResult1")).setChecked(true);
    option(QStringLiteral("optResult1")).setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("cmd1"));
}

// The print panel lies over the window: showing it moves neither the fields nor the tree, and
// it stands at the top right under the toolbar.
TEST_F(SurveyWindow, ThePrintPanelLiesOverTheWindow)
{
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1"));
    open();
    QWidget *panel = window->findChild<QWidget *>(QStringLiteral("Picture1"));
    ASSERT_TRUE(panel);
    const auto places = [this] {
        QList<QRect> at;
        for (const char *name : {"txtInvestNo", "txtCustNo", "tvwBCStudy", "cmd1"})
            at << window->findChild<QWidget *>(QString::fromLatin1(name))->geometry();
        return at;
    };
    const QList<QRect> before = places();
    click(Command::Print);
    QApplication::sendPostedEvents();
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(places(), before);
    const QRect bar = window->bar().geometry();
    EXPECT_EQ(panel->geometry().top(), bar.bottom() + 1);
    EXPECT_EQ(panel->geometry().right(), window->rect().right());
    click(Command::Print);
    EXPECT_FALSE(panel->isVisible());
}

// The customer's name beside the number keeps the room of its design text, whatever it shows.
TEST_F(SurveyWindow, TheCustomerNameKeepsItsRoom)
{
    open();
    auto &customer = *window->findChild<QLineEdit *>(QStringLiteral("txtCustNo"));
    QApplication::sendPostedEvents();
    const int width = customer.width();
    click(Command::Add);
    customer.setText(QStringLiteral("C1"));
    QApplication::sendPostedEvents();
    window->layout()->activate();
    EXPECT_EQ(customer.width(), width);
}

// A key in a score option proposes the result, over one chosen by hand.
TEST_F(SurveyWindow, AKeyInAScoreOptionProposesTheResult)
{
    open();
    click(Command::Add);
    for (const char *name : {"optSendQc1", "optSendDate1", "optService1"})
        option(QString::fromLatin1(name)).setChecked(true);
    option(QStringLiteral("optResult3")).setChecked(true);
    option(QStringLiteral("optSendQc1")).setFocus();
    QTest::keyClick(&option(QStringLiteral("optSendQc1")), Qt::Key_A);
    EXPECT_TRUE(option(QStringLiteral("optResult1")).isChecked());
}

// Showing a survey selects its ratings as clicks would, each newly chosen one proposing the
// result; the stored result then stands over the proposal, and a stored result none of the
// three options stands for leaves the proposal of the ratings shown.
TEST_F(SurveyWindow, AShownSurveysRatingsProposeTheResultBeforeItsOwn)
{
    // The newest survey (shown at opening): top ratings, its result chosen by hand as 3. The
    // other: the lowest ratings (60 points) with the result given as stated.
    const struct {
        int storedResult;
        const char *shownResult;
    } cases[] = {{0, "optResult3"}, {2, "optResult2"}, {7, "optResult3"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.storedResult);
        execute(QStringLiteral("delete from T_BCStudy"));
        execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                               "F_SendQc, F_SendDate, F_Service, F_Result) values "
                               "(%1, curdate(), 'C1', 3, 3, 3, %3), "
                               "(%2, curdate(), 'C1', 1, 1, 1, 3)")
                    .arg(firstOfToday())
                    .arg(firstOfToday() + 1)
                    .arg(c.storedResult));
        open();
        ASSERT_TRUE(option(QStringLiteral("optResult3")).isChecked()) << "the newest as stored";
        option(QStringLiteral("optResult1")).setChecked(true);
        window->recordTree()->selectNode(
            window->recordTree()->findText(QString::number(firstOfToday())));
        window->TreeviewClick();
        EXPECT_TRUE(option(QStringLiteral("optSendQc3")).isChecked());
        EXPECT_TRUE(option(QString::fromLatin1(c.shownResult)).isChecked());
        close();
    }
}

// A shown survey names its customer as the look-up finds it, no name for a customer no longer
// there; a delete that takes the last survey says so at the root.
TEST_F(SurveyWindow, TheShownSurveysCustomerNameAndTheRootAfterTheLastDelete)
{
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo) values "
                           "(%1, curdate(), 'C9')")
                .arg(firstOfToday()));
    open();
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblCustName"))->text(), QString());
    click(Command::Delete);
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCStudy")), QStringLiteral("0"));
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无客户调查单存在！"));

    // Cancel of a survey begun when none is stored empties only its number and date; the rest
    // of the typing stays on screen, locked, and the root is named for the empty tree again.
    click(Command::Add);
    auto &customer = window->field<QLineEdit>(QStringLiteral("txtCustNo"));
    customer.setText(QStringLiteral("C1"));
    click(Command::Null);
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(), QString());
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestDate")).text(), QString());
    EXPECT_EQ(customer.text(), QStringLiteral("C1"));
    EXPECT_TRUE(customer.isReadOnly());
    EXPECT_EQ(window->recordTree()->node(1)->text(0), QStringLiteral("无客户满意度调查单存在"));
}

// After a delete the customer's name follows the newest survey's customer number as its change
// finds it: a customer no longer there leaves the name shown before.
TEST_F(SurveyWindow, AfterADeleteTheNameFollowsOnlyAFoundCustomer)
{
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo) values "
                           "(%1, curdate(), 'C9'), (%2, curdate(), 'C1')")
                .arg(firstOfToday())
                .arg(firstOfToday() + 1));
    open();
    const QLabel &name = *window->findChild<QLabel *>(QStringLiteral("lblCustName"));
    ASSERT_EQ(name.text(), QStringLiteral("东方"));
    click(Command::Delete);
    ASSERT_EQ(window->field<QLineEdit>(QStringLiteral("txtCustNo")).text(), QStringLiteral("C9"));
    EXPECT_EQ(name.text(), QStringLiteral("东方"));
}

// A survey of the tree deleted meanwhile at another workstation shows as an empty survey under
// its node's number, the ratings left as they were.
TEST_F(SurveyWindow, ASurveyDeletedMeanwhileShowsEmptyUnderItsNumber)
{
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                           "F_Director, F_SendQc) values (%1, curdate(), 'C1', '李四', 2), "
                           "(%2, curdate(), 'C1', '王五', 1)")
                .arg(firstOfToday())
                .arg(firstOfToday() + 1));
    open();
    execute(QStringLiteral("delete from T_BCStudy where F_InvestNo = %1").arg(firstOfToday()));
    window->recordTree()->selectNode(
        window->recordTree()->findText(QString::number(firstOfToday())));
    window->TreeviewClick();
    EXPECT_EQ(said(), QString());
    const std::pair<const char *, QString> shown[] = {
        {"txtInvestNo", QString::number(firstOfToday())},
        {"txtCustNo", QString()},
        {"txtDirector", QString()}};
    for (const auto &[name, text] : shown)
        EXPECT_EQ(window->field<QLineEdit>(QString::fromLatin1(name)).text(), text) << name;
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblCustName"))->text(), QString());
    EXPECT_TRUE(option(QStringLiteral("optSendQc1")).isChecked()) << "as the newest left it";
}

// Delete looks only at the survey date shown: with the number emptied it still asks, with the
// date emptied it finds nothing to delete.
TEST_F(SurveyWindow, DeleteFindsASurveyByItsDateAlone)
{
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo) values "
                           "(%1, curdate(), 'C1')")
                .arg(firstOfToday()));
    open();
    const std::pair<const char *, QString> cases[] = {
        {"txtInvestNo", QStringLiteral("注意！你正在执行编号为的客户满意度调查单的删除操作，"
                                       "是否真的执行该命令？")},
        {"txtInvestDate", QStringLiteral("已无记录可删除！！！")}};
    for (const auto &[emptied, message] : cases) {
        SCOPED_TRACE(emptied);
        window->field<QLineEdit>(QString::fromLatin1(emptied)).setText(QString());
        messages.clear();
        messages.answerNext(qe::ui::Answer::No);
        click(Command::Delete);
        EXPECT_EQ(said(), message);
    }
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCStudy")), QStringLiteral("1"));
}

// A delete leaves the toolbar with the rights read at opening; Cancel and a save read them
// again. With the last survey gone, Modify and Delete are off.
TEST_F(SurveyWindow, ADeleteKeepsTheRightsTheToolbarHas)
{
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo) values "
                           "(%1, curdate(), 'C1'), (%2, curdate(), 'C1')")
                .arg(firstOfToday())
                .arg(firstOfToday() + 1));
    open();
    ASSERT_EQ(usable(), QStringLiteral("AMD"));
    execute(QStringLiteral("update T_SRight set F_AddRight = 0"));
    click(Command::Delete);
    ASSERT_EQ(scalarText(QStringLiteral("select count(*) from T_BCStudy")), QStringLiteral("1"));
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
    click(Command::Update);
    click(Command::Null);
    EXPECT_EQ(usable(), QStringLiteral("MD"));
    click(Command::Delete);
    EXPECT_EQ(usable(), QString());
}

// The survey stands on the document toolbar: its tabulation, audit and approval buttons stay
// off in every mode, also for a user who holds those rights, while the others follow the modes.
TEST_F(SurveyWindow, TheSignOffButtonsStayOffInEveryMode)
{
    execute(QStringLiteral("update T_SRight set F_PrintRight = 1, F_TabulationRight = 1, "
                           "F_AuditRight = 1, F_ApprovedRight = 1"));
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo) values "
                           "(%1, curdate(), 'C1')")
                .arg(firstOfToday()));
    open();
    expectSignOffButtonsOffInEveryMode();
}

// Print follows the user's print right while surveys are viewed.
TEST_F(SurveyWindow, PrintFollowsThePrintRight)
{
    for (int right : {0, 1}) {
        execute(QStringLiteral("update T_SRight set F_PrintRight = %1").arg(right));
        open();
        EXPECT_EQ(window->bar().button(Command::Print)->isEnabled(), right == 1) << right;
        close();
    }
}

TEST_F(SurveyWindow, TheRatingsProposeTheResultAndASurveyIsStored)
{
    open();
    click(Command::Add);
    EXPECT_TRUE(option(QStringLiteral("optResult1")).isChecked());
    // Each case: the options clicked, the result proposed.
    const std::pair<QStringList, const char *> cases[] = {
        {{QStringLiteral("optSendQc2")}, "optResult2"}, // 40 + 25 + 25 = 90
        {{QStringLiteral("optSendQc3"), QStringLiteral("optService2")}, "optResult3"},  // 75
        {{QStringLiteral("optSendQc1"), QStringLiteral("optService1")}, "optResult1"}}; // 100
    for (const auto &[clicked, result] : cases) {
        for (const QString &name : clicked)
            option(name).click();
        EXPECT_TRUE(option(QString::fromLatin1(result)).isChecked())
            << clicked.join(u',').toStdString();
    }
    click(Command::Save);
    EXPECT_EQ(said(), QStringLiteral("客户代号不能为空，请填写完整才可以保存"));
    window->field<QLineEdit>(QStringLiteral("txtCustNo")).setText(QStringLiteral("C1"));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtDirector")).text(),
              QStringLiteral("陈先生"));
    option(QStringLiteral("optSendDate2")).click();
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat_ws('|', F_InvestNo, F_CustNo, F_Director, "
                                        "F_SendQc, F_SendDate, F_Service, F_Result) from "
                                        "T_BCStudy")),
              QStringLiteral("%1|C1|陈先生|1|2|1|2").arg(firstOfToday()));
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(window->recordTree()->nodeCount(), 3);
}

// A save ends by showing the saved survey again as stored: a director typed with blanks
// around it shows trimmed.
TEST_F(SurveyWindow, ASavedSurveyIsShownAgainAsStored)
{
    open();
    click(Command::Add);
    window->field<QLineEdit>(QStringLiteral("txtCustNo")).setText(QStringLiteral("C1"));
    window->field<QLineEdit>(QStringLiteral("txtDirector")).setText(QStringLiteral("  李四  "));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtDirector")).text(),
              QStringLiteral("李四"));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(),
              QString::number(firstOfToday()));
    EXPECT_EQ(window->findChild<QLabel *>(QStringLiteral("lblCustName"))->text(),
              QStringLiteral("东方"));
    EXPECT_EQ(window->recordTree()->currentItem()->text(0), QString::number(firstOfToday()));
    // The survey shown from its node is the one a modify save rewrites.
    click(Command::Update);
    window->field<QLineEdit>(QStringLiteral("txtDirector")).setText(QStringLiteral("王五"));
    click(Command::Save);
    EXPECT_EQ(said(), QString());
    EXPECT_EQ(scalarText(QStringLiteral("select concat(F_InvestNo, '|', F_Director) from "
                                        "T_BCStudy")),
              QStringLiteral("%1|王五").arg(firstOfToday()));
}

// Another workstation stores the proposed number after the save has looked at today's highest
// and before its add writes: the survey goes under today's next number, the clerk is told as by
// the look at today's highest, and the survey is shown as stored.
TEST_F(SurveyWindow, ANumberStoredWhileTheSaveAddsIsTakenAgainAndTold)
{
    open();
    click(Command::Add);
    const qint64 first = firstOfToday();
    ASSERT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(),
              QString::number(first));
    window->field<QLineEdit>(QStringLiteral("txtCustNo")).setText(QStringLiteral("C1"));
    window->field<QLineEdit>(QStringLiteral("txtDirector")).setText(QStringLiteral("李四"));
    said();
    qe::test::whileAnotherCommits({QStringLiteral("insert into T_BCStudy (F_InvestNo, F_CustNo, "
                                                  "F_Director) values (%1, 'C1', '王五')")
                                       .arg(first)},
                                  [&] { click(Command::Save); });
    EXPECT_EQ(said(),
              QStringLiteral("生成的调查单号已存在，系统自动处理调查单号为%1").arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_InvestNo, '|', F_Director order "
                                        "by F_InvestNo) from T_BCStudy")),
              QStringLiteral("%1|王五,%2|李四").arg(first).arg(first + 1));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(),
              QString::number(first + 1));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtDirector")).text(),
              QStringLiteral("李四"));
}

// A survey's date shows as stored, the empty date as midnight's text; saved unchanged it stores
// the same date again, and a survey of the empty date is deleted as any other.
TEST_F(SurveyWindow, TheSurveyDateIsSavedAsShownTheEmptyDateAsMidnight)
{
    // Each case: the stored date and how the date field shows it.
    const std::pair<const char *, QString> cases[] = {
        {"1899-12-30", QStringLiteral("00:00:00")},
        {"2026-11-02", QLocale().toString(QDate(2026, 11, 2), QLocale::ShortFormat)}};
    for (const auto &[date, shown] : cases) {
        execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                               "F_Director) values (%1, '%2', 'C1', '李四')")
                    .arg(firstOfToday())
                    .arg(QString::fromLatin1(date)));
        open();
        auto &field = window->field<QLineEdit>(QStringLiteral("txtInvestDate"));
        EXPECT_EQ(field.text(), shown) << date;
        click(Command::Update);
        click(Command::Save);
        EXPECT_EQ(said(), QString()) << date;
        EXPECT_EQ(scalarText(QStringLiteral("select concat(F_InvestDate) from T_BCStudy")),
                  QString::fromLatin1(date));
        EXPECT_EQ(field.text(), shown) << date;
        click(Command::Delete);
        EXPECT_EQ(said(),
                  QStringLiteral("注意！你正在执行编号为%1的客户满意度调查单的删除操作，是否真的"
                                 "执行该命令？")
                      .arg(firstOfToday()))
            << date;
        EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCStudy")), QStringLiteral("0"))
            << date;
        close();
    }
}

TEST_F(SurveyWindow, DeletingTheDaysLatestSurveyStepsItsCounterBack)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                           "F_Director) values (%1, curdate(), 'C1', 'a'), (%2, curdate(), "
                           "'C1', 'b')")
                .arg(first)
                .arg(first + 1));
    execute(
        QStringLiteral("insert into T_SItemNo values ('t_bcstudy', %1, curdate())").arg(first + 1));
    open();
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(),
              QString::number(first + 1));
    click(Command::Delete);
    EXPECT_EQ(said(),
              QStringLiteral("注意！你正在执行编号为%1的客户满意度调查单的删除操作，是否真的"
                             "执行该命令？")
                  .arg(first + 1));
    EXPECT_EQ(scalarText(QStringLiteral("select group_concat(F_InvestNo) from T_BCStudy")),
              QString::number(first));
    EXPECT_EQ(scalarText(QStringLiteral("select F_No from T_SItemNo")), QString::number(first));
}

} // namespace

namespace {

// A delete the server refuses at the day's counter is undone whole: the error's text, then
// "删除失败", and the survey stays stored, in the tree and on the screen.
TEST_F(SurveyWindow, AFailedDeleteLeavesTheSurveyAndTheTree)
{
    const qint64 first = firstOfToday();
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                           "F_Director) values (%1, curdate(), 'C1', 'a')")
                .arg(first));
    open();
    execute(QStringLiteral("rename table T_SItemNo to T_SItemNoAway"));
    click(Command::Delete);
    execute(QStringLiteral("rename table T_SItemNoAway to T_SItemNo"));
    const QStringList told = said().split(u'/');
    ASSERT_EQ(told.size(), 3) << told.join(u'/').toStdString();
    EXPECT_TRUE(told[1].contains(QStringLiteral("doesn't exist"))) << told[1].toStdString();
    EXPECT_EQ(told[2], QStringLiteral("删除失败"));
    EXPECT_EQ(scalarText(QStringLiteral("select count(*) from T_BCStudy")), QStringLiteral("1"));
    ASSERT_NE(window->recordTree()->findText(QString::number(first)), nullptr);
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtInvestNo")).text(),
              QString::number(first));
    EXPECT_EQ(window->field<QLineEdit>(QStringLiteral("txtDirector")).text(), QStringLiteral("a"));
    EXPECT_TRUE(window->recordTree()->isEnabled());
    EXPECT_EQ(usable(), QStringLiteral("AMD"));
}

} // namespace

namespace {

// A remark is stored without the spaces around it; the line breaks and tabs it begins or
// ends with are part of it.
TEST_F(SurveyWindow, ARemarkLosesOnlyTheSpacesAroundIt)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("  准时  "), QStringLiteral("准时")},
        {QStringLiteral("\n准时\n"), QStringLiteral("\n准时\n")},
        {QStringLiteral(" \t准时\n "), QStringLiteral("\t准时\n")},
        {QStringLiteral("第一行\n第二行\n"), QStringLiteral("第一行\n第二行\n")},
    };
    execute(QStringLiteral("insert into T_BCStudy (F_InvestNo, F_InvestDate, F_CustNo, "
                           "F_Director) values (%1, curdate(), 'C1', '李四')")
                .arg(firstOfToday()));
    open();
    for (const auto &[typed, stored] : cases) {
        click(Command::Update);
        window->findChild<QPlainTextEdit *>(QStringLiteral("txtSuggestion"))->setPlainText(typed);
        click(Command::Save);
        EXPECT_EQ(said(), QString()) << typed.toStdString();
        EXPECT_EQ(scalarText(QStringLiteral("select F_Suggestion from T_BCStudy")), stored)
            << typed.toStdString();
    }
}

} // namespace
