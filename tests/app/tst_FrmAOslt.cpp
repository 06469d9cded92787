/*
 * Drives the solution window through its toolbar, find panel and input boxes against a test
 * database, and checks modes, usable buttons, card fields, messages and table rows. Before each
 * test the fixture empties the tables and seeds one module, two users and a full rights row, then
 * sets the session user those rights belong to. The buttons come on with a WindowActivate event
 * rather than with opening, so rights and catalogue rows must be in place before that event is
 * sent. Message boxes go to a recorder, which also gives the answers to confirmation questions.
 */
#include "app/shell/Session.h"
#include "app/suite/FrmAOslt.h"
#include "controls/toolbar/BandBar3.h"
#include "tests/support/FocusMoves.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using frame::WindowMode;
using qe::test::MessageRecorder;
using suiteapp::FrmAOslt;
using toolbar::Command;
using namespace Qt::StringLiterals;

namespace {

// Flattens the table into one string in code order, such as "9:九: 10:换电源:检查", so one comparison
// covers rows, contents and count. An empty table makes group_concat return NULL, which toString
// turns into an empty string.
QString solutions()
{
    return qe::test::scalar(QStringLiteral("select group_concat(f_sltcode, ':', f_subject, ':', "
                                           "f_statusnum order by f_sltcode separator ' ') "
                                           "from t_oslt"))
        .toString();
}

class SolutionWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"t_oslt", "t_atc1", "T_SModule", "T_SRight", "T_SLog", "T_SUser",
                               "T_EItem"});
        // F_Forms ties the window's class name to the module ID, and the rights row below carries
        // the same ID; a change to either has to be made in both.
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                         "values ('Aap042', '知识库解决方案', 'FrmAOslt')"));
        qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User) values "
                                         "('U1', '张三'), ('U2', '李四')"));
        grant("1", "1", "1", "1");
        // Must match the user in the rights row, or the window finds no rights and leaves every
        // button but Exit off.
        shell::Session::current().userId = QStringLiteral("U1");
    }
    void TearDown() override
    {
        if (window)
            window->close();
        delete window;
    }
    // The arguments are pasted into the SQL as they are, so a test can pass a flag such as "5".
    // The table is emptied first, leaving a single row; a window already open sees the change at
    // its next activation.
    static void grant(const char *add, const char *modify, const char *remove, const char *query)
    {
        qe::test::execute(QStringLiteral("delete from T_SRight"));
        qe::test::execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight, "
                                         "F_AddRight, F_ModifyRight, F_DeleteRight, F_QueryRight) "
                                         "values ('U1', 'Aap042', 1, %1, %2, %3, %4)")
                              .arg(QLatin1StringView(add), QLatin1StringView(modify),
                                   QLatin1StringView(remove), QLatin1StringView(query)));
    }
    // The pointer is overwritten here, so a test that opens several windows must delete the
    // previous one first. The returned reference ends with that window.
    FrmAOslt &open()
    {
        window = new FrmAOslt;
        window->open();
        window->show();
        activate();
        return *window;
    }
    void activate()
    {
        // sendEvent delivers at once and takes no ownership, so the event can live on the stack
        // and the buttons are settled on return. It gives the window no real keyboard focus.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(window, &activation);
    }
    void click(Command command)
    {
        QAbstractButton *b = window->bar().button(command);
        // A click on a disabled button would be swallowed silently, hence the check. A failed
        // ASSERT returns from this helper only; the calling test runs on.
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Works from viewing mode with the query right, since the panel must open first. The key is
    // entered untrimmed, leaving any trimming to the window.
    void find(const QString &key)
    {
        click(Command::Query);
        ASSERT_TRUE(window->findPanel().isVisible());
        window->findBox().setText(key);
        QTest::mouseClick(&window->findButton(), Qt::LeftButton);
    }
    // The usable buttons: A add, M modify, D delete, S save, C cancel, Q query (Exit always).
    QString usable() const
    {
        QString letters;
        // Letters come out in the order of this table, so expected strings must follow it: "SCQ",
        // never "QSC". Print and Refresh are listed so that they would show up if they were ever
        // enabled.
        const std::pair<Command, char> buttons[] = {
            {Command::Add, 'A'}, {Command::Update, 'M'}, {Command::Delete, 'D'},
            {Command::Save, 'S'}, {Command::Null, 'C'},  {Command::Query, 'Q'},
            {Command::Print, 'P'}, {Command::Refresh, 'R'}};
        for (auto [command, letter] : buttons)
            if (window->bar().button(command)->isEnabled())
                letters += QLatin1Char(letter);
        return letters;
    }
    // A fresh recorder comes with each test's fixture object, and it outlives TearDown, so closing
    // the window can still be recorded.
    MessageRecorder messages;
    // Turns null when the window is deleted, which lets tests delete it themselves and keeps
    // TearDown from deleting it twice.
    QPointer<FrmAOslt> window;
};

TEST_F(SolutionWindow, ModesFollowTheCardProtocol)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (1, '旧')"));
    // Opened by hand instead of through open(), because the buttons have to be read before the
    // first activation.
    window = new FrmAOslt;
    window->open();
    window->show();
    EXPECT_EQ(usable(), QString()) << "only Exit before the first activation";
    activate();
    struct Step {
        const char *event;
        std::function<void()> act;
        WindowMode mode;
        const char *buttons;
        bool locked;
    };
    // Each step starts from the state the one before it left, so the order matters. While the
    // panel is open, only Query stays usable. Modifying gives "SC"; another activation adds Q, yet
    // clicking it then opens no panel and changes nothing.
    const std::vector<Step> steps = {
        {"activation", [] {}, WindowMode::Viewing, "AMDQ", true},
        {"query", [&] { click(Command::Query); }, WindowMode::Viewing, "Q", true},
        {"find", [&] { window->findBox().setText(QStringLiteral(" 1 "));
                       QTest::mouseClick(&window->findButton(), Qt::LeftButton); },
         WindowMode::Viewing, "AMDQ", true},
        {"modify", [&] { click(Command::Update); }, WindowMode::Modifying, "SC", false},
        {"activation while modifying", [&] { activate(); }, WindowMode::Modifying, "SCQ", false},
        {"query while modifying does nothing", [&] { click(Command::Query); },
         WindowMode::Modifying, "SCQ", false},
        {"cancel", [&] { click(Command::Null); }, WindowMode::Viewing, "AMDQ", true},
        {"add", [&] { click(Command::Add); }, WindowMode::Adding, "SC", false},
        {"cancel add", [&] { click(Command::Null); }, WindowMode::Viewing, "AMDQ", true},
    };
    for (const Step &step : steps) {
        step.act();
        EXPECT_EQ(window->windowMode(), step.mode) << step.event;
        EXPECT_EQ(usable(), QString::fromLatin1(step.buttons)) << step.event;
        EXPECT_EQ(window->subject().isReadOnly(), step.locked) << step.event;
        // The panel may be visible after the "query" step alone, which is recognised by its text;
        // renaming that step breaks this check. The std::string makes it compare characters rather
        // than addresses.
        EXPECT_FALSE(window->findPanel().isVisible() && std::string(step.event) != "query")
            << step.event;
    }
    // Solution 1 was on the card before the add, so this also shows that cancelling does not bring
    // it back.
    EXPECT_TRUE(window->subject().text().isEmpty()) << "cancelling an add empties the card";
    EXPECT_TRUE(messages.messages().isEmpty());
}

TEST_F(SolutionWindow, RightsDecideTheViewingButtons)
{
    // Each case gets a new window, whose buttons start disabled. That is why the add flag "5" ends
    // as "MDQ": the button is left as it was, which here means off.
    const struct {
        const char *add, *modify, *remove, *query;
        const char *buttons;
    } cases[] = {
        {"1", "1", "1", "1", "AMDQ"},
        {"0", "1", "0", "1", "MQ"},
        {"1", "0", "1", "0", "AD"},
        {"5", "1", "1", "1", "MDQ"}, // a flag other than 0 or 1 leaves the button as it was
    };
    for (const auto &c : cases) {
        grant(c.add, c.modify, c.remove, c.query);
        open();
        EXPECT_EQ(usable(), QString::fromLatin1(c.buttons)) << c.buttons;
        window->close();
        delete window;
    }
    qe::test::execute(QStringLiteral("delete from T_SRight"));
    open();
    EXPECT_EQ(usable(), QString()) << "no rights row: only Exit";
}

// A function catalogue without rows ends the rights step there: the buttons keep what the last
// rights step gave them, where a catalogue that does not name the window turns them off.
TEST_F(SolutionWindow, AnEmptyCatalogueLeavesTheButtonsAsTheyStood)
{
    const struct {
        const char *catalogue;
        const char *buttons;
    } cases[] = {{"delete from T_SModule", "AMDQ"},
                 {"update T_SModule set F_Forms = 'FrmOther'", ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.catalogue);
        // The previous case emptied or altered the catalogue, so its row is put back before the
        // next window opens.
        qe::test::execute(QStringLiteral("delete from T_SModule"));
        qe::test::execute(QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, "
                                         "F_Forms) values ('Aap042', '知识库解决方案', "
                                         "'FrmAOslt')"));
        open();
        ASSERT_EQ(usable(), u"AMDQ"_s);
        qe::test::execute(QString::fromUtf8(c.catalogue));
        // The second activation of the same window repeats the rights step on buttons already on:
        // the empty catalogue keeps "AMDQ", the renamed form gives an empty string.
        activate();
        EXPECT_EQ(usable(), QString::fromLatin1(c.buttons));
        window->close();
        delete window;
    }
}

TEST_F(SolutionWindow, FindPanelFindsByTheTrimmedCode)
{
    // Solution 8 names the owner U9, who is not among the seeded users, so its owner box must come
    // up empty.
    qe::test::execute(QStringLiteral(
        "insert into t_oslt (f_sltcode, f_statusnum, f_itemcode, f_itemname, f_createdby, f_owner, "
        "f_dateupdate, f_subject, f_symptom) values "
        "(7, '公布', 'A1', '电机', 'U2', 'U1', '2024-03-01', '更换轴承', '噪音大'), "
        "(8, '自定', '', '', 'U1', 'U9', '2024-03-02', '重启', '')"));
    open();
    const struct {
        const char *typed;
        const char *code;
        const char *subject;
        const char *status;
        const char *createdby;
        const char *owner;
        bool notFound;
    } cases[] = {
        {"7", "7", "更换轴承", "公布", "U2", "U1", false},
        {"  8 ", "8", "重启", "自定", "U1", "", false}, // a user the lists lack shows none
        {"99", "8", "重启", "自定", "U1", "", true},    // the card keeps what it showed
        {"", "8", "重启", "自定", "U1", "", true},
    };
    // The cases share one window and depend on their order: the two failed searches expect
    // solution 8, loaded by the second case, to be still on the card.
    for (const auto &c : cases) {
        messages.clear();
        find(QString::fromUtf8(c.typed));
        EXPECT_FALSE(window->findPanel().isVisible()) << c.typed;
        EXPECT_EQ(window->sltcode().text(), QString::fromUtf8(c.code)) << c.typed;
        EXPECT_EQ(window->subject().text(), QString::fromUtf8(c.subject)) << c.typed;
        EXPECT_EQ(window->statusnum().currentText(), QString::fromUtf8(c.status)) << c.typed;
        EXPECT_EQ(window->createdby().currentText(), QString::fromUtf8(c.createdby)) << c.typed;
        EXPECT_EQ(window->owner().currentText(), QString::fromUtf8(c.owner)) << c.typed;
        EXPECT_EQ(messages.texts(), c.notFound ? QStringList{QStringLiteral("没有找到记录存在")}
                                               : QStringList{})
            << c.typed;
        EXPECT_EQ(usable(), QStringLiteral("AMDQ")) << c.typed;
    }
    EXPECT_EQ(window->statusnum().count(), 4) << "the fixed three and the stored one";
    // The panel's cancel closes it and leaves the card.
    click(Command::Query);
    QTest::mouseClick(&window->findCancelButton(), Qt::LeftButton);
    EXPECT_FALSE(window->findPanel().isVisible());
    EXPECT_EQ(window->sltcode().text(), QStringLiteral("8"));
}

// One continuous run on a single window; each part relies on the rows and the card the part before
// it left.
TEST_F(SolutionWindow, AddSaveModifyAndDelete)
{
    qe::test::execute(QStringLiteral("insert into t_oslt (f_sltcode, f_subject) values (9, '九')"));
    // Both rows belong to document 10, while the window later deletes solution 9, so neither may
    // go. Solution 10 itself is removed by plain SQL, which leaves its attachment row alone.
    qe::test::execute(QStringLiteral("insert into t_atc1 (F_DocType, F_AbsEntry, F_Line) values "
                                     "('oslt', 10, 1), ('octr', 10, 1)"));
    open();
    click(Command::Add);
    EXPECT_EQ(window->createdby().currentText(), QStringLiteral("U1"));
    EXPECT_EQ(window->owner().currentText(), QStringLiteral("U1"));
    EXPECT_EQ(window->statusnum().currentText(), QStringLiteral("检查"));
    EXPECT_FALSE(window->dateupdate().text().isEmpty());

    // Blanks alone count as empty: the save is refused and the window stays in adding mode, so the
    // entry can be completed.
    window->subject().setText(QStringLiteral("   "));
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("解决方案不能为空，请填写")});
    EXPECT_EQ(window->windowMode(), WindowMode::Adding);

    // The surrounding blanks are cut on saving, as the stored "换电源" shows.
    window->subject().setText(QStringLiteral(" 换电源 "));
    click(Command::Save);
    EXPECT_EQ(window->sltcode().text(), QStringLiteral("10")) << "after 9 comes 10";
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(solutions(), QStringLiteral("9:九: 10:换电源:检查"));

    click(Command::Update);
    // setEditText works only on an editable combo box, so this also proves that a status outside
    // the list can be typed and stored.
    window->statusnum().setEditText(QStringLiteral("待定"));
    click(Command::Save);
    EXPECT_EQ(solutions(), QStringLiteral("9:九: 10:换电源:待定"));

    // Modifying a solution another workstation deleted meanwhile.
    click(Command::Update);
    qe::test::execute(QStringLiteral("delete from t_oslt where f_sltcode = 10"));
    messages.clear();
    // The failed update reports the missing row, returns to viewing and does not insert the
    // solution again.
    click(Command::Save);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("更新的记录不存在，更新失败")});
    EXPECT_EQ(window->windowMode(), WindowMode::Viewing);
    EXPECT_EQ(solutions(), QStringLiteral("9:九:"));

    find(QStringLiteral("9"));
    messages.clear();
    // The answer has to be queued before the click, because the question is asked while the click
    // is handled. After Cancel the second question names 9 again, so the card and its row were
    // kept.
    messages.answerNext(qe::ui::Answer::Cancel);
    click(Command::Delete);
    messages.answerNext(qe::ui::Answer::Ok);
    click(Command::Delete);
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("您确实需要删除9的记录吗？"),
                                             QStringLiteral("您确实需要删除9的记录吗？")}));
    EXPECT_EQ(solutions(), QString());
    EXPECT_TRUE(window->sltcode().text().isEmpty());
    EXPECT_EQ(qe::test::scalar(QStringLiteral("select count(*) from t_atc1")).toInt(), 2)
        << "only the deleted solution's own attachment rows go";
}

// The item number is searched as it was entered: a leading blank finds no item, and blanks
// alone are searched too (they find none and empty both boxes). Found or not, the focus goes on
// where the clerk moved it.
TEST_F(SolutionWindow, ItemLookupFillsOrEmptiesTheItem)
{
    qe::test::execute(QStringLiteral("insert into T_EItem (F_ItemNo, F_ItemName) values "
                                     "('A1', '电机')"));
    open();
    click(Command::Add);
    const struct {
        const char *typed;
        const char *code;
        const char *name;
    } cases[] = {{"A1", "A1", "电机"}, {"ZZ", "", ""}, {" A1", "", ""}, {"   ", "", ""}};
    // The code is left for the next box as a clerk leaves it, in the window in front.
    window->activateWindow();
    // Real focus is needed here: with no active window focusWidget() is null, and the focus check
    // below would pass without testing anything.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    for (const auto &c : cases) {
        // A stale name is set before each lookup, so an empty box afterwards proves that the
        // lookup cleared it.
        window->itemname().setText(QStringLiteral("旧名"));
        window->itemcode().setText(QString::fromUtf8(c.typed));
        qe::test::leave(window->itemcode());
        EXPECT_EQ(window->itemcode().text(), QString::fromUtf8(c.code)) << c.typed;
        EXPECT_EQ(window->itemname().text(), QString::fromUtf8(c.name)) << c.typed;
        EXPECT_NE(QApplication::focusWidget(), &window->itemcode()) << c.typed;
    }
}

TEST_F(SolutionWindow, UsageLogRowPerOpeningWithTheRightCode)
{
    open();
    window->close();
    // Three figures in one string: the number of log rows, their module ID and how many have an
    // end time. "1:Aap042:1" is thus one opening, logged and ended, which is why the window is
    // closed first.
    EXPECT_EQ(qe::test::scalar(QStringLiteral(
                  "select concat(count(*), ':', min(F_ModuleID), ':', sum(F_EndTime is not null)) "
                  "from T_SLog"))
                  .toString(),
              QStringLiteral("1:Aap042:1"));
}

} // namespace
