#include "ItemPicker.h"

#include "app/shell/WindowRegistry.h"

namespace frame {

const QString ItemPicker::windowName = QStringLiteral("frmQueryAllItemNo");

bool ItemPicker::pick(QWidget &caller, const GridCellTarget &cell, Offer offer,
                      std::function<void()> closed)
{
    return pickInto(caller, cell, offer, std::move(closed));
}

bool ItemPicker::pick(QWidget &caller, const TextBoxTarget &box, Offer offer,
                      std::function<void()> closed)
{
    return pickInto(caller, box, offer, std::move(closed));
}

bool ItemPicker::pickInto(QWidget &caller, PickTarget target, Offer offer,
                          std::function<void()> closed)
{
    return openPicker<ItemPicker>(
               caller, windowName,
               [&](ItemPicker &finder) {
                   finder.offerItems(offer);
                   finder.setTarget(std::move(target));
               },
               std::move(closed)) != nullptr;
}

} // namespace frame
