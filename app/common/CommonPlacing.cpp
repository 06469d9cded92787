#include "CommonPlacing.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"

#include <QMdiArea>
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
    if (window)
        placeBeside(*window, caller);
    return window;
}

void placeBeside(QWidget &window, QWidget &caller)
{
    QWidget *frame = &window;
    shell::MDIMain *main = shell::MDIMain::current();
    if (main)
        frame = main->adopt(&window);
    if (!window.isVisible()) {
        const QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
        frame->move(callerFrame->x(), 0);
    }
    frame->show();
    window.show();
    frame->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

} // namespace commonapp
