/*
 * Opens the window registered as the supplier finder, handing it the box and kind through a cast
 * that passes over windows without the SupplierFinder interface.
 */
#include "SupplierFinder.h"

#include "PickerWindow.h"

namespace frame {

void pickSupplier(QWidget &caller, QLineEdit &box, const QString &kind,
                  std::function<void()> closed)
{
    openPicker<PickerWindow>(
        caller, SupplierFinder::windowName,
        [&box, &kind](PickerWindow &picker) {
            if (auto *finder = dynamic_cast<SupplierFinder *>(&picker))
                finder->FillProviderNo(box, kind);
        },
        std::move(closed));
}

} // namespace frame
