/*
 * Builds a fresh main window over emptied account and rights tables for each test, and takes it
 * down again with its child windows. SetUp puts the settings, tables, session and window registry
 * in place before the main window is made. The helpers then arrange accounts, rights and the
 * session directly, without the login window. The session and the registry are shared by the whole
 * process, which is why the session is reset for each test.
 */
#include "ShellFixture.h"

#include "app/navigator/FrmMainMenu.h"
#include "app/navigator/FunctionCatalogue.h"
#include "app/shell/Session.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmSUser.h"
#include "platform/db/Connection.h"
#include "records/core/SysRecords.h"
#include "stores/system/clsDataSUser.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QMdiArea>
#include <QSettings>

namespace qe::test {

void ShellFixture::SetUp()
{
    // Has to come before the first QSettings below is made, or the test would write into the real
    // user's settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    clearTables({"T_SUser", "T_SRight", "T_SSpecRight", "T_SSpecModule", "T_SCompany"});
    shell::Session::current() = shell::Session{};
    shell::registerShellWindows(shell::WindowRegistry::instance());
    navigator::registerWindows(shell::WindowRegistry::instance());
    // The workstation left its main window over most of the screen, so the windows under test
    // open at their full size in it.
    QRect roomy(QPoint(), QGuiApplication::primaryScreen()->availableGeometry().size() * 9 / 10);
    // On a free area of 1920 by 1080 from the origin, the 1728 by 972 rectangle lands at 96, 54.
    roomy.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    QSettings kept(QStringLiteral("QuennickERP"), QStringLiteral("QuennickERP"));
    const std::pair<const char *, int> place[] = {{"MainLeft", roomy.x()},
                                                   {"MainTop", roomy.y()},
                                                   {"MainWidth", roomy.width()},
                                                   {"MainHeight", roomy.height()}};
    // Pixels are stored as twips, in text form. QSettings objects on the same file within one
    // process see each other's changes at once, so no sync is needed before the main window is
    // made.
    for (const auto &[key, pixels] : place)
        kept.setValue(QStringLiteral("Settings/") + QLatin1StringView(key),
                      QString::number(pixels * shell::TwipsPerPixel));
    main = std::make_unique<shell::MDIMain>();
    main->show();
}

void ShellFixture::TearDown()
{
    if (shell::frmSUser *login = shell::frmSUser::loaded())
        delete login;
    main->mnuCloseAll_Click();
    // deleteLater takes effect only when its event is delivered, and no event loop is running
    // here. Sending the events by hand lets windows that closed that way go while the main window
    // still stands.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main.reset();
    QApplication::processEvents();
}

void ShellFixture::addUser(const QString &id, const QString &login, const QString &password,
                           int status)
{
    // A failed ASSERT_EQ leaves only this helper; the calling test runs on with the failure
    // recorded.
    core::clsSUser user;
    user.UserID = id;
    user.User = login;
    user.UserName = QStringLiteral("用户") + id;
    user.DepartmentID = QStringLiteral("D01");
    user.UserPassword = password;
    user.UserStatus = qint16(status);
    sysstore::clsDataSUser users;
    ASSERT_EQ(users.AddRecord(user), 1);
}

void ShellFixture::grant(const QString &userId, const QStringList &codes)
{
    // A plain insert, unlike the "insert ignore" of grantRunRightOf: a row that collides with a
    // unique key fails the test.
    for (const QString &code : codes)
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                               "values ('%1', '%2', 1)")
                    .arg(userId, code));
}

void ShellFixture::logIn(const QString &userId, const QString &userName)
{
    // Only the session changes: no account row is looked up or needed, and the login name is
    // simply the user ID.
    shell::Session &s = shell::Session::current();
    s.userId = userId;
    s.userName = userName;
    s.loginName = userId;
}

void ShellFixture::logInAsAdministrator()
{
    // SetUp does not empty T_SModule, so rows from an earlier test are removed before the
    // catalogue is seeded.
    clearTables({"T_SModule"});
    addUser(QStringLiteral("admin"), QStringLiteral("admin"), QStringLiteral("secret"));
    db::Connection &db = db::Connection::ofThread();
    navigator::seedModuleTable(db);
    navigator::grantEveryRight(db, QStringLiteral("admin"));
    logIn(QStringLiteral("admin"), QStringLiteral("系统管理员"));
}

QWidget *ShellFixture::openWindow(const QString &name) const
{
    return main->openBesideNavigator(name);
}

QList<QMdiSubWindow *> ShellFixture::subWindows() const
{
    // As in TearDown, pending deletions are delivered first, or a window just closed could still
    // be listed.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return main->findChild<QMdiArea *>()->subWindowList();
}

} // namespace qe::test
