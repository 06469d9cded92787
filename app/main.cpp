/*
 * Registers the classes and windows before start-up runs, then enters the event loop unless
 * start-up has already settled the exit code.
 */
#include "app/Program.h"
#include "app/shell/ProgramApplication.h"
#include "app/shell/StartUp.h"
#include "app/shell/WindowRegistry.h"

int main(int argc, char **argv)
{
    shell::ProgramApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuennickERP"));
    QApplication::setApplicationVersion(QStringLiteral(QE_VERSION));
    program::registerClassesAndWindows(shell::WindowRegistry::instance());
    const int early = shell::startUp();
    // Even 0 ends the program here; only a negative value goes on.
    if (early >= 0)
        return early;
    return app.exec();
}
