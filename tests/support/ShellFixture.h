#pragma once

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/RunRights.h"

#include <QList>
#include <QMdiSubWindow>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qe::test {

// A main window with a logged-in user (or none) over the test database: the accounts and
// rights each test arranges, the messages recorded. The one fixture of the tests that open
// windows as the program does, by class name through the window registry into the main window.
class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // An account with a hashed password; status 1 is active.
    static void addUser(const QString &id, const QString &login, const QString &password,
                        int status = 1);
    // Run rights for the user, each code with run right 1.
    static void grant(const QString &userId, const QStringList &codes);
    // The session of a logged-in user, without going through the login window.
    static void logIn(const QString &userId, const QString &userName);
    // The function catalogue in T_SModule and the account "admin" holding every right of it,
    // logged in, as qe-setup and the login leave the administrator.
    static void logInAsAdministrator();

    // Opens a window by its class name as the navigator does, beside the navigator in the main
    // window; nullptr when the window was refused or is not part of the program.
    QWidget *openWindow(const QString &name) const;
    // The same, for a window the test goes on to drive as its class, opened for a logged-in
    // user who holds its run right; the test fails when it does not open. A test of a refusal
    // opens through openWindow with the rights it arranged.
    template <class Window> Window *open(const QString &name) const
    {
        grantRunRightOf(name);
        auto *window = qobject_cast<Window *>(openWindow(name));
        EXPECT_NE(window, nullptr) << qPrintable(messages.texts().join(u'|'));
        return window;
    }
    // The same under the class's own name; a class no library of the test registered is
    // registered for it first, so a test needs no module's registration.
    template <class Window> Window *open() const
    {
        const QString name = QString::fromLatin1(Window::staticMetaObject.className())
                                 .section(QStringLiteral("::"), -1);
        if (!shell::WindowRegistry::instance().has(name))
            shell::WindowRegistry::instance().add(name, [] { return new Window; });
        return open<Window>(name);
    }
    // The child windows of the main window's work area, empty ones included, once the
    // windows closed meanwhile are gone.
    QList<QMdiSubWindow *> subWindows() const;

    // Where the per-user settings (the window position) go during the test.
    QTemporaryDir userSettings;
    std::unique_ptr<shell::MDIMain> main;
    MessageRecorder messages;
};

} // namespace qe::test
