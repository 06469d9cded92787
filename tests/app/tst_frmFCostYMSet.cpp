/*
 * Drives the cost start month window against a test database and compares what the clerk is told,
 * what T_FCostYMSet then holds and which mode the window is left in. A test stores its rows by
 * SQL, opens the window, clicks commands and types into the grid. The fixture gives each test the
 * same stocktaking dates and a user with rights. Messages gather in one recorder, so a test clears
 * it before the step whose messages it compares.
 */
#include "app/finance/frmFCostYMSet.h"
#include "platform/widgets/Grid.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TestDatabase.h"
#include "tests/support/WindowTest.h"
#include "tests/support/Workstations.h"

#include <QPushButton>

#include <gtest/gtest.h>

using finapp::frmFCostYMSet;
using frame::WindowMode;
using toolbar::Command;

using namespace Qt::StringLiterals;

namespace {

const QString TooEarly = u"设定日期不得早于最早的一次物料盘点时间，请重新输入！"_s;

// The first stocktaking on the 15th of July 2009, so July is too early and August is not.
class CostMonthWindow : public qe::test::WindowTest<frmFCostYMSet> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Rows stay in the database after a test, so the tables are emptied before the new ones go
        // in.
        qe::test::clearTables({"T_FCostYMSet", "T_WCheckh", "T_SModule", "T_SRight", "T_SLog"});
        // Two dates, so that the earliest has to be found: against 2009-07-15 August 2009 passes,
        // against 2010-01-01 it would be refused.
        qe::test::execute(u"insert into T_WCheckh (F_ChkNo, F_ChkDate) values "
                          "(1, '2009-07-15 10:00:00'), (2, '2010-01-01')"_s);
        qe::test::execute(u"insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) values "
                          "('Fap001', '启用年月', 'frmFCostYMSet')"_s);
        // With the six rights at 1, a command missing from usable() is off because of the window's
        // state and not for want of a right.
        qe::test::execute(u"insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, F_AddRight, "
                          "F_ModifyRight, F_DeleteRight, F_QueryRight, F_PrintRight) values "
                          "('U1', 'Fap001', 1, 1, 1, 1, 1, 1)"_s);
        logIn(u"U1"_s, u"用户"_s);
    }
    // The stored months in date order, joined by commas, with their time so that a stray time of
    // day would show. On an empty table group_concat is null and reads as an empty string, which
    // is why tests compare with QString() to say that nothing is stored.
    QString stored()
    {
        return qe::test::scalar(u"select group_concat(date_format(F_CostYMSet, '%Y-%m-%d %T') "
                                u"order by F_CostYMSet) "
                                "from T_FCostYMSet"_s)
            .toString();
    }
    qe::widgets::Grid &grid() const { return window->grid(); }
};

TEST_F(CostMonthWindow, AnAddedMonthIsCheckedAndStoredAsItsFirstDay)
{
    open();
    EXPECT_EQ(usable(), u"A"_s);
    // An empty cell counts as not filled in, while three blanks fail as a date. 2009-7-20 lies
    // after the stocktaking of the 15th and is still refused, because its month begins on
    // 2009-07-01, before it.
    struct Case {
        QString typed, message;
    } refused[] = {
        {u""_s, u"成本核算启用年月不允许为空，请填写完整！"_s},
        {u"七月"_s, u"成本核算启用年月必须是日期！"_s},
        {u"   "_s, u"成本核算启用年月必须是日期！"_s},
        {u"2009-7-20"_s, TooEarly},
        {u"2009-6"_s, TooEarly},
    };
    click(Command::Add);
    EXPECT_EQ(usable(), u"SC"_s);
    // A refusal leaves the window adding, so the next entry goes into the same row without another
    // Add.
    for (const Case &c : refused) {
        messages.clear();
        grid().setText(1, 1, c.typed);
        click(Command::Save);
        EXPECT_EQ(messages.texts(), QStringList{c.message}) << c.typed.toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Adding);
    }
    EXPECT_EQ(stored(), QString());

    messages.clear();
    grid().setText(1, 1, u"2009-8-20"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"2009-08-01 00:00:00"_s);
    EXPECT_EQ(grid().text(1, 1), u"2009-8"_s);
    EXPECT_EQ(usable(), u"MD"_s) << "one start month: no second Add";
}

// A month typed as a day in the workstation's short form is the month of that day.
TEST_F(CostMonthWindow, ADayTypedInTheWorkstationsShortFormGivesItsMonth)
{
    qe::test::underEachWorkstationLocale([&](const QLocale &workstation) {
        // SetUp runs once for the whole test, and a month left by the round before would take Add
        // away.
        qe::test::clearTables({"T_FCostYMSet"});
        open();
        click(Command::Add);
        messages.clear();
        // The 20th cannot be a month, so a reading that swaps day and month cannot pass unnoticed.
        grid().setText(1, 1, workstation.toString(QDate(2009, 8, 20), QLocale::ShortFormat));
        click(Command::Save);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(stored(), u"2009-08-01 00:00:00"_s);
        close();
    });
}

// A change that cannot be stored keeps the kept month and says why: the new month stored
// already, or the kept month gone so it cannot be replaced (under the window's caption).
TEST_F(CostMonthWindow, AFailedModificationSaysWhyItFailed)
{
    // An empty title stands for the window's own caption, which cannot be read yet because the
    // window is opened later, inside the loop.
    struct Case {
        const char *what;
        QString typed, arrange, message, title;
    } cases[] = {
        {"new month stored already", u"2010-2"_s,
         u"insert into T_FCostYMSet (F_CostYMSet) values ('2010-02-01')"_s,
         u"修改失败！请核对您输入的是合法日期，且数据库中不存在！"_s, u"Quennick软件"_s},
        {"kept month gone", u"2010-3"_s, u"delete from T_FCostYMSet"_s,
         u"修改失败，请联系系统管理员！"_s, QString()},
    };
    for (const Case &c : cases) {
        // The first round leaves two months behind, so each round is put back to the one kept
        // month.
        qe::test::execute(u"delete from T_FCostYMSet"_s);
        qe::test::execute(u"insert into T_FCostYMSet (F_CostYMSet) values ('2009-08-01')"_s);
        open();
        click(Command::Update);
        // Run after Update, so the grid still shows the month as it was read while the table has
        // already changed.
        qe::test::execute(c.arrange);
        const int row = grid().text(1, 1) == u"2009-8"_s ? 1 : 2;
        grid().setText(row, 1, c.typed);
        messages.clear();
        click(Command::Save);
        // The last message is the one compared; the check keeps last() from being called on an
        // empty list.
        ASSERT_FALSE(messages.messages().isEmpty()) << c.what;
        EXPECT_EQ(messages.messages().last().text, c.message) << c.what;
        EXPECT_EQ(messages.messages().last().title,
                  c.title.isEmpty() ? window->windowTitle() : c.title)
            << c.what;
        EXPECT_EQ(window->windowMode(), WindowMode::Modifying) << c.what;
        close();
    }
}

// Without a stocktaking there is no earliest date to compare with, and even 2030-1 gets the too
// early message.
TEST_F(CostMonthWindow, WithoutAnyStocktakingEveryMonthIsTooEarly)
{
    qe::test::execute(u"delete from T_WCheckh"_s);
    open();
    click(Command::Add);
    grid().setText(1, 1, u"2030-1"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{TooEarly});
    EXPECT_EQ(stored(), QString());
}

TEST_F(CostMonthWindow, AModifyRewritesOnlyAChangedMonth)
{
    qe::test::execute(u"insert into T_FCostYMSet values ('2009-08-01')"_s);
    open();
    EXPECT_EQ(grid().text(1, 1), u"2009-8"_s);

    click(Command::Update);
    // The 20th of August falls in the month already kept, so the save ends quietly with the same
    // value stored.
    grid().setText(1, 1, u"2009-8-20"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(stored(), u"2009-08-01 00:00:00"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);

    click(Command::Update);
    grid().setText(1, 1, u"2009-7"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{TooEarly});
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);

    messages.clear();
    // The refusal left the window modifying, so this is typed into the same edit: 2010-3-9 is
    // stored as 2010-03-01 and shown as 2010-3.
    grid().setText(1, 1, u"2010-3-9"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty());
    EXPECT_EQ(stored(), u"2010-03-01 00:00:00"_s);
    EXPECT_EQ(grid().text(1, 1), u"2010-3"_s);
}

// A modify stopped at its second month keeps the first one written; corrected and saved
// again, the first month is not written a second time over the month it replaced.
TEST_F(CostMonthWindow, AModifyStoppedAtALaterMonthSavesWhenCorrected)
{
    qe::test::execute(u"insert into T_FCostYMSet values ('2009-08-01'), ('2010-02-01')"_s);
    open();
    ASSERT_EQ(grid().maxRows(), 2);
    const int first = grid().text(1, 1) == u"2009-8"_s ? 1 : 2;
    // The rows are 1 and 2, so 3 - first is the other one.
    const int second = 3 - first;
    click(Command::Update);
    grid().setText(first, 1, u"2009-9"_s);
    // Both rows ask for 2009-9. The first replaces 2009-08-01, the second then meets the month
    // just written and stops the save, and the first change is not taken back.
    grid().setText(second, 1, u"2009-9"_s);
    click(Command::Save);
    EXPECT_EQ(messages.texts(),
              QStringList{u"修改失败！请核对您输入的是合法日期，且数据库中不存在！"_s});
    EXPECT_EQ(stored(), u"2009-09-01 00:00:00,2010-02-01 00:00:00"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Modifying);

    messages.clear();
    // Only the second row is corrected. Were the first row still to replace 2009-08-01, it would
    // look for a month that is gone and the save would fail.
    grid().setText(second, 1, u"2010-5"_s);
    click(Command::Save);
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    EXPECT_EQ(stored(), u"2009-09-01 00:00:00,2010-05-01 00:00:00"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

TEST_F(CostMonthWindow, DeletingTheOnlyMonthOffersAddAgainAndCancelDropsTheAddedRow)
{
    qe::test::execute(u"insert into T_FCostYMSet values ('2009-08-01')"_s);
    open();
    grid().setActiveCell(1, 1);
    // The answer is queued before the click, because the question comes up and is answered while
    // click() runs.
    messages.answerNext(qe::ui::Answer::No);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), QStringList{u"您确定要删除所选择的记录吗？"_s});
    EXPECT_FALSE(stored().isEmpty());

    messages.clear();
    messages.answerNext(qe::ui::Answer::Yes);
    click(Command::Delete);
    EXPECT_EQ(stored(), QString());
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), u"A"_s);

    messages.clear();
    window->DeleteClick(); // the button is off now; the handler still guards itself
    EXPECT_EQ(messages.texts(), QStringList{u"请选择一条记录！"_s});

    click(Command::Add);
    // Command::Null is Cancel: the row begun by Add goes away and the grid is back at no rows.
    click(Command::Null);
    EXPECT_EQ(grid().maxRows(), 0);
    EXPECT_EQ(usable(), u"A"_s);

    messages.clear();
    window->clearButton().click();
    EXPECT_EQ(messages.texts(), QStringList{u"防止错误操作，暂时屏蔽此功能"_s});
}

TEST_F(CostMonthWindow, EnterInTheGridSavesWhileAdding)
{
    open();
    click(Command::Add);
    // Save is not clicked here; the stored month and the return to Viewing show that ending the
    // cell with Enter did it.
    qe::test::typeIntoCell(grid(), 1, 1, u"2010-1"_s);
    EXPECT_EQ(stored(), u"2010-01-01 00:00:00"_s);
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
}

// A save that ends the edit, and Cancel, leave the focus on the grid, wherever the clerk
// clicked before.
TEST_F(CostMonthWindow, SaveAndCancelGiveTheGridTheFocus)
{
    open();
    // The order matters: Add stores 2009-08-01, which the first Update needs and turns into
    // 2009-09-01; the last round types that month again and cancels.
    const std::pair<Command, Command> edits[] = {{Command::Add, Command::Save},
                                                 {Command::Update, Command::Save},
                                                 {Command::Update, Command::Null}};
    for (const auto &[start, ending] : edits) {
        SCOPED_TRACE(int(start) * 100 + int(ending));
        click(start);
        grid().setText(1, 1, start == Command::Add ? u"2009-8-20"_s : u"2009-9"_s);
        // Moves the focus away from the grid, so that finding it there afterwards is the work of
        // the save or the cancel.
        window->bar().setFocus();
        click(ending);
        EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
        EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
        EXPECT_EQ(window->focusWidget(), &grid());
    }
}

} // namespace
