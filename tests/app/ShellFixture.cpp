/*
 * Gives each test a fresh main window over emptied account and right tables and a blank
 * process-wide session. The helpers then write accounts, run rights and the signed-in user
 * straight into that database and session.
 */
#include "ShellFixture.h"

#include "app/navigator/FrmMainMenu.h"
#include "app/shell/Session.h"
#include "app/shell/WindowRegistry.h"
#include "app/shell/frmSUser.h"
#include "records/core/SysRecords.h"
#include "stores/system/clsDataSUser.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QSettings>

namespace qe::test {

void ShellFixture::SetUp()
{
    // A changed path reaches only QSettings objects created afterwards, so this comes before the
    // main window is built.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, userSettings.path());
    clearTables({"T_SUser", "T_SRight", "T_SSpecRight", "T_SSpecModule", "T_SCompany"});
    shell::Session::current() = shell::Session{};
    navigator::registerWindows(shell::WindowRegistry::instance());
    main = std::make_unique<shell::MDIMain>();
    main->show();
}

void ShellFixture::TearDown()
{
    if (shell::frmSUser *login = shell::frmSUser::loaded())
        delete login;
    main.reset();
    QApplication::processEvents();
}

void ShellFixture::addUser(const QString &id, const QString &login, const QString &password,
                           int status)
{
    core::clsSUser user;
    user.UserID = id;
    user.User = login;
    user.UserName = QStringLiteral("用户") + id;
    user.DepartmentID = QStringLiteral("D01");
    user.UserPassword = password;
    user.UserStatus = qint16(status);
    sysstore::clsDataSUser users;
    // A failed assertion leaves only this helper; the calling test runs on without the account.
    ASSERT_EQ(users.AddRecord(user), 1);
}

void ShellFixture::grant(const QString &userId, const QStringList &codes)
{
    // Each code adds one row, and an empty list grants nothing.
    for (const QString &code : codes)
        execute(QStringLiteral("insert into T_SRight (F_UserID, F_ModuleID, F_RunRight) "
                               "values ('%1', '%2', 1)")
                    .arg(userId, code));
}

void ShellFixture::logIn(const QString &userId, const QString &userName)
{
    shell::Session &s = shell::Session::current();
    s.userId = userId;
    s.userName = userName;
    // The login name is the user id here, whatever login addUser stored.
    s.loginName = userId;
}

} // namespace qe::test
