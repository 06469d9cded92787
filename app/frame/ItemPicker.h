#pragma once

#include "PickerWindow.h"

#include <QStringList>

namespace core {
class clsEItem;
}

namespace frame {

// An item master row as the item finders list it, a text a column: number, type, child type,
// name, specification, waste, unit, version, material, deform, lead days, layers, unit
// weight, the weight's unit where the finder shows it, customer, customer item number and
// specification, remark; figures in their plain text, never with an exponent.
QStringList itemFinderRow(const core::clsEItem &item, bool weightUnit);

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

    // Opens the item finder modal to the caller's window with the target of the first item
    // number (a grid cell, from which a ticked pick fills down, or a text box); closed runs
    // once it has closed. False, with nothing opened, when the program has no item finder or
    // the user may not run it.
    static bool pick(QWidget &caller, const GridCellTarget &cell, Offer offer,
                     std::function<void()> closed);
    static bool pick(QWidget &caller, const TextBoxTarget &box, Offer offer,
                     std::function<void()> closed);

protected:
    using PickerWindow::PickerWindow;

private:
    static bool pickInto(QWidget &caller, PickTarget target, Offer offer,
                         std::function<void()> closed);

    // Narrows every search of the finder to the offered items.
    virtual void offerItems(Offer offer) = 0;
};

} // namespace frame
