/*
 * Places windows inside the main window, either at the top beside a caller or centred in the work
 * area. Both ways go through showPlaced, which adopts the window, positions its frame only while
 * the window is still hidden, and then raises and activates it. showBeside adds the registry
 * lookup in front, so that an open instance is reused.
 */
#include "CommonPlacing.h"

#include "app/shell/MDIMain.h"
#include "app/shell/SharedProcedures.h"
#include "app/shell/WindowRegistry.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace commonapp {

QWidget *showBeside(const QString &className, QWidget &caller, bool placesOpen)
{
    shell::WindowRegistry &registry = shell::WindowRegistry::instance();
    // An adopted window sits inside a frame, and the frame's x, not the window's own, is its
    // position in the work area.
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

namespace {

// Adopts the window into the main window; places it, when it is not shown yet, where the
// placing says; shows it in front of the others and active.
template <typename Place> void showPlaced(QWidget &window, Place place)
{
    QWidget *frame = &window;
    shell::MDIMain *main = shell::MDIMain::current();
    if (main)
        frame = main->adopt(&window);
    // Visibility must be tested before the show calls below, or no window would ever be placed.
    if (!window.isVisible())
        place(*frame);
    frame->show();
    window.show();
    frame->raise();
    if (auto *sub = qobject_cast<QMdiSubWindow *>(frame); sub && sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

} // namespace

void placeBeside(QWidget &window, QWidget &caller)
{
    showPlaced(window, [&caller](QWidget &frame) {
        const QWidget *callerFrame = caller.parentWidget() ? caller.parentWidget() : &caller;
        frame.move(callerFrame->x(), 0);
    });
}

void showCentred(QWidget &window)
{
    showPlaced(window, [](QWidget &frame) {
        if (auto *sub = qobject_cast<QMdiSubWindow *>(&frame); sub && sub->mdiArea()) {
            QRect placed(QPoint(), sub->size());
            placed.moveCenter(sub->mdiArea()->viewport()->rect().center());
            // A window larger than the work area would get a negative corner: 1200 wide in 1000
            // gives about -100, raised to 0 so that the title bar stays within reach.
            sub->move(std::max(0, placed.x()), std::max(0, placed.y()));
        } else {
            shell::SetFroms(frame);
        }
    });
}

} // namespace commonapp
