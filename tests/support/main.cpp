#include "TestDatabase.h"
#include "app/shell/ProgramApplication.h"
#include "platform/db/Trap.h"
#include "platform/ui/MessageBox.h"

#include <gtest/gtest.h>

#include <cstdio>

// Test programs run with the program's own application object (offscreen), so windows and
// the services that need one behave as in the program, a failing event handler included. A
// message that no test records is printed and answered with its first button instead of
// waiting for a click.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::ProgramApplication app(argc, argv);
    qe::ui::setMessageHandler([](const qe::ui::Message &m) {
        std::fprintf(stderr, "[message] %s: %s\n", qPrintable(m.title), qPrintable(m.text));
        return qe::ui::firstAnswer(m.buttons);
    });
    ::testing::InitGoogleTest(&argc, argv);
    qe::test::installDatabaseEnvironment();
    // The run that checks every save against a retry: each outermost operation's first run
    // fails at its commit as a deadlock would, and what the tests find stored must not change.
    if (!qEnvironmentVariableIsEmpty("QE_TEST_FAIL_FIRST_RUNS"))
        qe::db::failFirstRunsAtCommit(true);
    return RUN_ALL_TESTS();
}
