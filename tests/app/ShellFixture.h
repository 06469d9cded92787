#pragma once

#include "app/shell/MDIMain.h"
#include "tests/support/MessageRecorder.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace qe::test {

// A main window with a logged-in user (or none) over the test database: the accounts and
// rights each test arranges, the messages recorded.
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

    // Where the per-user settings (the window position) go during the test.
    QTemporaryDir userSettings;
    std::unique_ptr<shell::MDIMain> main;
    MessageRecorder messages;
};

} // namespace qe::test
