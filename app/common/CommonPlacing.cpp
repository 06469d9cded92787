#include "CommonPlacing.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace commonapp {

QWidget *showBeside(const QString &className, QWidget &caller)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    if (QWidget *open = registry.openWindow(className))
        return open;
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
