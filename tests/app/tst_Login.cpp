/*
 * Drives the login window against a test database and checks what a login changes: the session,
 * the main window's menus and work area, the remembered names and the stored password. Each test
 * starts with one active and one stopped account and a locked screen. It fills in the window's
 * controls, presses the button or Enter, then reads the outcome from the shared session, the
 * recorded messages and the main window. A closed login window is deleted later, so deferred
 * deletions are flushed before a test expects it gone or opens another.
 */
#include "tests/support/ShellFixture.h"

#include "app/navigator/FrmMainMenu.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmSUser.h"
#include "platform/settings/MyIni.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

using qe::test::ShellFixture;
using shell::Session;

namespace {

class Login : public ShellFixture {
protected:
    void SetUp() override
    {
        // The base set-up must come first: the lock below already works on its main window.
        ShellFixture::SetUp();
        addUser(QStringLiteral("u1"), QStringLiteral("zhang"), QStringLiteral("Pw-甲乙-1"));
        addUser(QStringLiteral("u2"), QStringLiteral("stopped"), QStringLiteral("Pw-2"), 0);
        // False locks. Starting locked means a menu bar seen later was brought back by the login.
        main->LockScreen(false);
    }

    // Types into the login window and presses 登录.
    static bool logOn(const QString &login, const QString &password)
    {
        shell::frmSUser &window = shell::frmSUser::show();
        window.findChild<QComboBox *>(QStringLiteral("txtSUser"))->setEditText(login);
        window.findChild<QLineEdit *>(QStringLiteral("txtSPassword"))->setText(password);
        // The click handler's own result is passed on, so a test can tell a refusal from a login
        // without reading the session.
        return window.cmdSLogon_Click();
    }
};

// The texts are UTF-8 and hold Chinese characters, so they have to be converted with fromUtf8;
// fromLatin1 would garble them.
struct Refusal {
    const char *login;
    const char *password;
    const char *message;
};

// An unknown name and a wrong password must give the same text, so the message does not tell which
// names exist. The stopped account is tried with its right password and gets its own text.
TEST_F(Login, RefusedLoginsSayWhyAndLeaveTheScreenLocked)
{
    const Refusal cases[] = {
        {"nobody", "Pw-甲乙-1", "该用户不存在，或密码错误！"},
        {"zhang", "wrong", "该用户不存在，或密码错误！"},
        {"zhang", "", "该用户不存在，或密码错误！"},
        {"stopped", "Pw-2", "该用户已被停用，请输入新的帐号！"},
    };
    for (const Refusal &c : cases) {
        SCOPED_TRACE(c.login);
        // The recorder keeps adding up; without this the second case would find two texts where
        // one is expected.
        messages.clear();
        EXPECT_FALSE(logOn(QString::fromUtf8(c.login), QString::fromUtf8(c.password)));
        EXPECT_EQ(messages.texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(Session::current().loggedIn());
        EXPECT_FALSE(main->menuBar()->isVisible());
        // The window has to stay loaded after a refusal so that the user can try again.
        EXPECT_NE(shell::frmSUser::loaded(), nullptr);
    }
}

TEST_F(Login, GoodLoginFillsTheSessionOpensTheNavigatorAndUnlocks)
{
    // The name is typed with blanks around it, and the session must still hold "zhang" without
    // them.
    ASSERT_TRUE(logOn(QStringLiteral(" zhang "), QStringLiteral("Pw-甲乙-1")));
    const Session &s = Session::current();
    EXPECT_EQ(s.userId, QStringLiteral("u1"));
    EXPECT_EQ(s.userName, QStringLiteral("用户u1"));
    EXPECT_EQ(s.loginName, QStringLiteral("zhang"));
    EXPECT_EQ(s.departmentId, QStringLiteral("D01"));
    EXPECT_EQ(s.databaseName, qe::settings::MyIni::value(QStringLiteral("servername")));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();

    auto *navigator = qobject_cast<navigator::FrmMainMenu *>(
        shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu")));
    ASSERT_NE(navigator, nullptr);
    EXPECT_EQ(navigator->userName(), QStringLiteral("用户u1"));
    EXPECT_TRUE(main->menuBar()->isVisible());
    EXPECT_TRUE(main->findChild<QToolBar *>(QStringLiteral("QnikErpToolBar"))->isVisible());
    // Delivers the pending deletion at once; until then the closed window could still be reported
    // as loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shell::frmSUser::loaded(), nullptr);
    EXPECT_EQ(qe::settings::MyIni::value(QStringLiteral("name")), QStringLiteral("zhang"));
    QStringList names;
    // Reads key1, key2 and so on up to the first empty value, so the numbering must have no gaps.
    for (int i = 1; !qe::settings::MyIni::value(QStringLiteral("namelist"), QStringLiteral("key%1").arg(i)).isEmpty(); ++i)
        names << qe::settings::MyIni::value(QStringLiteral("namelist"), QStringLiteral("key%1").arg(i));
    EXPECT_TRUE(names.contains(QStringLiteral("zhang"))) << names.join(u',').toStdString();

    // The stock check runs at the first tick after the login.
    QTRY_COMPARE(main->statusText(), QStringLiteral("库存校验成功"));
}

// An account carried over from the older release without a password (its stored value the
// empty text) logs on with the password box left empty, and from then on keeps a hash.
TEST_F(Login, AnAccountCarriedOverWithoutAPasswordLogsOnWithTheBoxEmpty)
{
    addUser(QStringLiteral("u3"), QStringLiteral("old"), QStringLiteral("x"));
    // The account is made with password "x" and then emptied, so "x" must now be refused.
    qe::test::execute(
        QStringLiteral("update T_SUser set F_UserPassword = '' where F_UserID = 'u3'"));
    messages.clear();
    EXPECT_FALSE(logOn(QStringLiteral("old"), QStringLiteral("x")));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("该用户不存在，或密码错误！")});
    messages.clear();
    ASSERT_TRUE(logOn(QStringLiteral("old"), QString()));
    EXPECT_EQ(Session::current().userId, QStringLiteral("u3"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(u'|').toStdString();
    // The column was empty before this login, so the hash found here was written by the login
    // itself.
    EXPECT_TRUE(qe::test::scalar(QStringLiteral("select F_UserPassword from T_SUser "
                                                "where F_UserID = 'u3'"))
                    .toString()
                    .startsWith(QStringLiteral("$argon2id$")));
}

TEST_F(Login, EnterInThePasswordBoxLogsOn)
{
    shell::frmSUser &window = shell::frmSUser::show();
    window.findChild<QComboBox *>(QStringLiteral("txtSUser"))->setEditText(QStringLiteral("zhang"));
    auto *password = window.findChild<QLineEdit *>(QStringLiteral("txtSPassword"));
    password->setText(QStringLiteral("Pw-甲乙-1"));
    // The key press returns no result, so the session is what shows that the login took place.
    QTest::keyClick(password, Qt::Key_Return);
    EXPECT_EQ(Session::current().userId, QStringLiteral("u1"));
}

TEST_F(Login, TheRememberedNameStandsSelectedSoANameTypedReplacesIt)
{
    ASSERT_TRUE(logOn(QStringLiteral("zhang"), QStringLiteral("Pw-甲乙-1")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto *name = shell::frmSUser::show().findChild<QComboBox *>(QStringLiteral("txtSUser"));
    ASSERT_EQ(name->currentText(), QStringLiteral("zhang"));
    // Typed over the selected "zhang" this leaves "li"; with nothing selected, letters of the old
    // name would remain.
    QTest::keyClicks(name->lineEdit(), QStringLiteral("li"));
    EXPECT_EQ(name->currentText(), QStringLiteral("li"));
}

TEST_F(Login, NoPasswordIsWrittenInClearAnywhere)
{
    const QString databasePassword = qe::settings::MyIni::password();
    ASSERT_TRUE(logOn(QStringLiteral("zhang"), QStringLiteral("Pw-甲乙-1")));
    main->close(); // saves the window position
    QStringList files{qe::settings::MyIni::path()};
    for (QDirIterator it(userSettings.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    // The ini file alone makes the size 1, so more than 1 proves that the search below also covers
    // the user's settings.
    ASSERT_GT(files.size(), 1); // the window position was stored
    for (const QString &path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray content = file.readAll();
        EXPECT_FALSE(content.contains(QStringLiteral("Pw-甲乙-1").toUtf8())) << path.toStdString();
        EXPECT_FALSE(content.contains(databasePassword.toUtf8())) << path.toStdString();
    }
    // Both passwords from the set-up begin with "Pw-", so this also covers the account that never
    // logs on.
    EXPECT_EQ(qe::test::scalar(QStringLiteral(
                  "select count(*) from T_SUser where F_UserPassword like '%Pw-%'")).toInt(),
              0);
}

TEST_F(Login, TheScreenLockKeepsTheUserAndHidesTheWorkUntilTheSameUserLogsInAgain)
{
    ASSERT_TRUE(logOn(QStringLiteral("zhang"), QStringLiteral("Pw-甲乙-1")));
    // Kept to compare after the unlock: the same pointer shows that the window was hidden and not
    // built anew.
    QWidget *navigator = shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu"));
    main->mnuLockScreen_Click();
    EXPECT_FALSE(navigator->parentWidget()->isVisible());
    EXPECT_FALSE(main->menuBar()->isVisible());
    shell::frmSUser *login = shell::frmSUser::loaded();
    ASSERT_NE(login, nullptr);
    auto *user = login->findChild<QComboBox *>(QStringLiteral("txtSUser"));
    EXPECT_TRUE(user->lineEdit()->isReadOnly());
    EXPECT_FALSE(login->findChild<QPushButton *>(QStringLiteral("CmdChangeCompany"))->isEnabled());
    // Neither typing, the keys that step through the list nor the wheel change the user.
    user->addItems({QStringLiteral("other"), QStringLiteral("third")});
    // A combo box that was empty makes its first added item current, so the name is put back
    // before the keys are tried.
    user->setEditText(QStringLiteral("zhang"));
    // Keys and wheel can reach the box or the line edit inside it, so both are tried. The casts
    // give the list a single element type.
    for (QWidget *target : {static_cast<QWidget *>(user), static_cast<QWidget *>(user->lineEdit())}) {
        for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End, Qt::Key_Home,
                            Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F4})
            QTest::keyClick(target, key);
        QTest::keyClick(target, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClicks(target, QStringLiteral("x"));
        // An angle of -120 is one wheel notch downwards, which would normally step to the next
        // item.
        QWheelEvent wheel(QPointF(5, 5), user->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        EXPECT_EQ(user->currentText(), QStringLiteral("zhang"));
    }

    // Only the password is filled in; logOn would also set the name, which must still be there
    // from the lock.
    login->findChild<QLineEdit *>(QStringLiteral("txtSPassword"))->setText(QStringLiteral("Pw-甲乙-1"));
    ASSERT_TRUE(login->cmdSLogon_Click());
    EXPECT_EQ(shell::WindowRegistry::instance().openWindow(QStringLiteral("FrmMainMenu")), navigator);
    EXPECT_TRUE(navigator->parentWidget()->isVisible());
}

} // namespace
