#include "CommonPlacing.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"

#include <QMdiSubWindow>

namespace commonapp {

QWidget *showBeside(const QString &className, QWidget &caller)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (QWidget *open = registry.openWindow(className))
        return open;
    QWidget *window = registry.window(className);
    if (!window)
        return nullptr;
    QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
    QWidget *frame = window;
    if (shell::MDIMain *main = shell::MDIMain::current())
        frame = main->adopt(window);
    frame->move(callerFrame->x(), 0);
    frame->show();
    frame->raise();
    return window;
}

} // namespace commonapp
