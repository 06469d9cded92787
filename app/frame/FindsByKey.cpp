/*
 * Opens a further window of a class beside the window that asks for it, then hands it a task.
 * openBeside makes, places and shows the window, and the other openers cast its result to the
 * interface they need. That cast gives nullptr both for a window that was not made and for one
 * without the interface, and then nothing more is done.
 */
#include "FindsByKey.h"

#include "app/shell/MDIMain.h"
#include "app/shell/WindowRegistry.h"
#include "platform/ui/MessageBox.h"

#include <QMdiSubWindow>

namespace frame {

QWidget &placed(QWidget &window)
{
    if (auto *child = qobject_cast<QMdiSubWindow *>(window.parentWidget()))
        return *child;
    return window;
}

QWidget *openBeside(const QString &className, QWidget &opener)
{
    QWidget *window = shell::WindowRegistry::instance().newWindow(className);
    if (!window) {
        // A held class can still yield no window; no message is added here for that case.
        if (!shell::WindowRegistry::instance().has(className))
            qe::ui::msgBox(shell::notAvailableText(className), qe::ui::Buttons::Ok,
                           qe::ui::Icon::Information);
        return nullptr;
    }
    if (shell::MDIMain *main = shell::MDIMain::current()) {
        QMdiSubWindow *child = main->adopt(window);
        child->showNormal();
        // Only x comes from the opener; y stays where the work area put the child.
        child->move(placed(opener).x(), child->y());
    } else {
        window->move(placed(opener).x(), window->y());
        window->show();
    }
    window->raise();
    return window;
}

void openFoundBeside(const QString &className, QWidget &opener, const QString &key)
{
    if (auto *finder = dynamic_cast<FindsByKey *>(openBeside(className, opener)))
        finder->findByKey(key);
}

void openRunningOn(const QString &className, QWidget &opener, const QString &criterion,
                   const QString &text)
{
    if (auto *list = dynamic_cast<RunsOnCriterion *>(openBeside(className, opener)))
        list->runOn(criterion, text);
}

void openActivityWith(QWidget &opener, const PartnerContact &partner)
{
    if (auto *activity =
            dynamic_cast<StartsPartnerActivity *>(openBeside(QStringLiteral("FrmAOclg"), opener)))
        activity->startActivityWith(partner);
}

} // namespace frame
