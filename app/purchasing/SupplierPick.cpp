/*
 * Finds the supplier finder by name, points it at the box and shows it.
 */
#include "SupplierPick.h"

#include "app/frame/PickerWindow.h"
#include "app/shell/WindowRegistry.h"

namespace purchapp {

void pickSupplier(QWidget &caller, QLineEdit &box, std::function<void()> closed)
{
    auto *finder = qobject_cast<frame::PickerWindow *>(
        shell::WindowRegistry::instance().window(SupplierFinder));
    // A registered window of another type also ends here, and closed never runs.
    if (!finder)
        return;
    finder->setTarget(frame::TextBoxTarget{&box});
    finder->showModalFor(caller, std::move(closed));
}

} // namespace purchapp
