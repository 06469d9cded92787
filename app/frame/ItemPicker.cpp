/*
 * Opens the item finder for a caller and turns an item into the finder's row of texts. Both pick
 * overloads wrap their target for pickInto, which hands the offer and the target to the finder
 * through openPicker.
 */
#include "ItemPicker.h"

#include "app/shell/WindowRegistry.h"
#include "platform/runtime/NumberText.h"
#include "records/core/EngRecords.h"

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
    // A null result from openPicker becomes false, which tells the caller that no finder opened.
    return openPicker<ItemPicker>(
               caller, windowName,
               [&](ItemPicker &finder) {
                   finder.offerItems(offer);
                   finder.setTarget(std::move(target));
               },
               std::move(closed)) != nullptr;
}

QStringList itemFinderRow(const core::clsEItem &item, bool weightUnit)
{
    // The order here is the column order, so a text added or moved shifts every column after it.
    QStringList texts = {item.ItemNo,
                         item.F_Type,
                         item.ChildType,
                         item.ItemName,
                         item.ItemDesc,
                         qe::numberText(item.Waste),
                         item.Unit,
                         item.VerNo,
                         item.Timber,
                         item.Deform,
                         QString::number(item.LeadDay),
                         QString::number(item.Layers),
                         qe::numberText(item.UntWeight)};
    // The weight's unit moves the texts after it by one: the customer number is the 15th of 18
    // texts with it, the 14th of 17 without.
    if (weightUnit)
        texts << item.UWUnit;
    return texts << item.CustNo << item.CItemNo << item.CItemDesc << item.Remark;
}

} // namespace frame
