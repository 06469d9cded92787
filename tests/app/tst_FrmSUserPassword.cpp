/*
 * Tests the window in which the logged-in user changes a password, by filling its boxes, pressing
 * its buttons and comparing the stored hash before and after. The fixture stores one user, U1,
 * whose password is old1, and makes that user the session's. A test calls open() first, then
 * type() and save(), and judges the outcome by the recorded messages, by stored() and by closed().
 * Refused entries must leave the window open and the hash alone, while a successful save or an
 * exit closes the window.
 */
#include "app/shell/Session.h"
#include "app/system/FrmSUserPassword.h"
#include "platform/settings/PasswordHash.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

using qe::test::MessageRecorder;
using sysapp::FrmSUserPassword;

namespace {

class PasswordWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        qe::test::clearTables({"T_SUser"});
        qe::test::execute(QStringLiteral("insert into T_SUser (F_UserID, F_User, F_UserPassword) "
                                         "values ('U1', 'zhang', '%1')")
                              .arg(qe::settings::hashPassword(QStringLiteral("old1"))));
        // Set for each test, since one of them switches the session to another user.
        shell::Session::current().userId = QStringLiteral("U1");
    }
    void TearDown() override
    {
        if (window)
            window->close();
        // Null by now if the window has already gone, which makes this a no-op.
        delete window;
    }
    FrmSUserPassword &open()
    {
        window = new FrmSUserPassword;
        window->open();
        window->show();
        // A widget has the keyboard focus only inside the active window, so the hasFocus() checks
        // depend on this.
        QApplication::setActiveWindow(window);
        return *window;
    }
    // Gives null for a name the window does not have, and needs open() to have run; callers use
    // the result unchecked.
    QLineEdit *box(const char *name) { return window->findChild<QLineEdit *>(QLatin1StringView(name)); }
    // Replaces all three texts, so nothing typed for an earlier case remains.
    void type(const QString &oldText, const QString &newText, const QString &again)
    {
        box("txtOldpassword")->setText(oldText);
        box("txtNewpassword")->setText(newText);
        box("txtAginpassword")->setText(again);
    }
    void save()
    {
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmdSave")),
                          Qt::LeftButton);
    }
    QString stored()
    {
        return qe::test::scalar(
                   QStringLiteral("select F_UserPassword from T_SUser where F_UserID = 'U1'"))
            .toString();
    }
    // The window deletes itself on closing; pending deletions show whether it went.
    bool closed()
    {
        // Without this a window that had closed would still exist, and the pointer would wrongly
        // report it as open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

    MessageRecorder messages;
    QPointer<FrmSUserPassword> window;
};

TEST_F(PasswordWindow, OpensWithTheUserAndEmptyMaskedBoxes)
{
    open();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("系统－用户密码"));
    EXPECT_EQ(box("txtUserid")->text(), QStringLiteral("U1"));
    EXPECT_TRUE(box("txtUserid")->isReadOnly());
    for (const char *name : {"txtOldpassword", "txtNewpassword", "txtAginpassword"}) {
        EXPECT_TRUE(box(name)->text().isEmpty()) << name;
        EXPECT_EQ(box(name)->echoMode(), QLineEdit::Password) << name;
    }
}

// Each refusal: its message with the critical icon, the entries kept, the stored hash kept.
struct Refusal {
    const char *oldText, *newText, *again;
    const char *message;
    const char *focused; // the box that takes the focus, or none
};

TEST_F(PasswordWindow, RefusalsComeInTheirOrderAndChangeNothing)
{
    // The order shows where several faults meet: three empty boxes send the focus to the first,
    // and a wrong old password is reported although new1 and new2 differ as well. Blanks alone
    // count as empty.
    const Refusal cases[] = {
        {"", "", "", "内容不能为空", "txtOldpassword"},
        {"   ", "n", "n", "内容不能为空", "txtOldpassword"},
        {"old1", " ", "n", "内容不能为空", "txtNewpassword"},
        {"old1", "n", "", "内容不能为空", "txtAginpassword"},
        {"wrong", "new1", "new2", "Userid:U1旧密码错误", nullptr},
        {"old1", "new1", "new2", "新密码和确认密码不一致", nullptr},
    };
    open();
    const QString before = stored();
    for (const Refusal &c : cases) {
        messages.clear();
        type(QString::fromUtf8(c.oldText), QString::fromUtf8(c.newText), QString::fromUtf8(c.again));
        save();
        // Stops the test here unless there is exactly one message, as the lines below read the
        // first one by index.
        ASSERT_EQ(messages.messages().size(), 1) << c.message;
        EXPECT_EQ(messages.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Critical);
        EXPECT_EQ(messages.messages()[0].title, QStringLiteral("Quennick软件"));
        // For a null name nothing is checked about the focus.
        if (c.focused) {
            EXPECT_TRUE(box(c.focused)->hasFocus()) << c.message;
        }
        // The text must stand exactly as typed, so the single blank of the third case is still
        // there.
        EXPECT_EQ(box("txtNewpassword")->text(), QString::fromUtf8(c.newText));
        EXPECT_FALSE(closed());
    }
    // Saving even the same password changes the hash through its salt, so an equal string shows
    // that nothing was written.
    EXPECT_EQ(stored(), before);
}

TEST_F(PasswordWindow, AnAccountThatIsGoneIsReported)
{
    // Only U1 is in the table. The new password and its repetition agree and are not empty, so
    // neither of those refusals can come instead.
    shell::Session::current().userId = QStringLiteral("U9");
    open();
    type(QStringLiteral("old1"), QStringLiteral("n"), QStringLiteral("n"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("Userid:U9不存在")});
}

TEST_F(PasswordWindow, ASaveStoresOnlyTheHashOfTheTrimmedPasswordAndCloses)
{
    open();
    // The old password matches once its outer blanks are gone. The new one loses its outer blanks
    // too but keeps the inner one, which makes it equal to the confirmation.
    type(QStringLiteral(" old1 "), QStringLiteral("  neu 2 "), QStringLiteral("neu 2"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_EQ(messages.messages()[0].icon, qe::ui::Icon::Information);
    const QString hash = stored();
    EXPECT_TRUE(qe::settings::isPasswordHash(hash));
    // The clear text holds a blank, which no encoded hash can: a short piece of it could
    // turn up in the salt or digest by chance.
    EXPECT_FALSE(hash.contains(QStringLiteral("neu 2")));
    EXPECT_TRUE(qe::settings::passwordMatches(hash, QStringLiteral("neu 2")));
    EXPECT_TRUE(closed());

    // The same password again is accepted, under a fresh salt.
    messages.clear();
    // The previous window was destroyed in closed() above, so the pointer can take a new one.
    // Typing neu 2 as the old password now also shows that the stored hash is the one in use.
    open();
    EXPECT_TRUE(box("txtOldpassword")->text().isEmpty());
    type(QStringLiteral("neu 2"), QStringLiteral("neu 2"), QStringLiteral("neu 2"));
    save();
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("密码修改成功")});
    EXPECT_NE(stored(), hash);
}

TEST_F(PasswordWindow, ExitStoresNothing)
{
    open();
    const QString before = stored();
    // These entries would be accepted by a save, so an unchanged hash is due to the exit and not
    // to a refusal.
    type(QStringLiteral("old1"), QStringLiteral("x"), QStringLiteral("x"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("CmdExit")), Qt::LeftButton);
    EXPECT_TRUE(closed());
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(messages.texts().isEmpty());
}

// Each of the three boxes shows a "*" for every character typed.
TEST_F(PasswordWindow, TheBoxesShowAStarForEveryCharacter)
{
    open();
    for (const char *name : {"txtOldpassword", "txtNewpassword", "txtAginpassword"}) {
        QLineEdit *b = box(name);
        EXPECT_EQ(b->echoMode(), QLineEdit::Password) << name;
        // The echo mode only hides the text; which character stands for it is the style's choice.
        // Passing the box lets a style set on that box alone count.
        EXPECT_EQ(b->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, b), '*')
            << name;
    }
}

} // namespace
