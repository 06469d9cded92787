#pragma once

#include "PickerWindow.h"

namespace frame {

// The program's item finder as the windows that put item numbers into their lines ask for
// it: through the window registry and this interface, never through the finder's class or
// controls. The finder writes item numbers only; the caller fills the dependent columns once
// closed runs.
class ItemPicker : public PickerWindow {
    Q_OBJECT
public:
    // The name under which the window registry holds the item finder.
    static const QString windowName;

    // The items the finder offers besides what the user's own filters say.
    enum class Offer { AllItems, SalesItems, PurchaseItems, StockItems };

    // Opens the item finder modal to the caller's window with a cell (a ticked pick fills
    // down from it) or a text box as the target of the item number; closed runs once it has
    // closed. False, with nothing opened, when the program has no item finder or the user may
    // not run it.
    static bool pick(QWidget &caller, const GridCellTarget &cell, Offer offer,
                     std::function<void()> closed);
    static bool pick(QWidget &caller, const TextBoxTarget &box, Offer offer,
                     std::function<void()> closed);

protected:
    using PickerWindow::PickerWindow;
    static bool pickInto(QWidget &caller, PickTarget target, Offer offer,
                         std::function<void()> closed);

    // Narrows every search of the finder to the offered items.
    virtual void offerItems(Offer offer) = 0;
};

} // namespace frame
