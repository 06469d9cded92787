#include "CommonPlacing.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"

#include <QMdiSubWindow>

namespace commonapp {

QWidget *showBeside(const QString &className, QWidget &caller, bool placesOpen)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
    if (QWidget *open = registry.openWindow(className)) {
        if (placesOpen) {
            QWidget *frame = qobject_cast<QMdiSubWindow *>(open->parentWidget())
                                 ? open->parentWidget()
                                 : open;
            frame->move(callerFrame->x(), 0);
            frame->raise();
        }
        return open;
    }
    QWidget *window = registry.window(className);
    if (!window)
        return nullptr;
    QWidget *frame = window;
    if (shell::MDIMain *main = shell::MDIMain::current())
        frame = main->adopt(window);
    frame->move(callerFrame->x(), 0);
    frame->show();
    frame->raise();
    return window;
}

} // namespace commonapp
