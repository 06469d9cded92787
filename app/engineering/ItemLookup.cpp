/*
 * Looks items up by number through clsBusEItem and passes their name, description and unit to line
 * grids. itemLookUp wraps findItem for grids that declare their look-up, while showItem writes an
 * item already found.
 */
#include "ItemLookup.h"

#include "platform/widgets/Grid.h"
#include "rules/engineering/clsBusEItem.h"

namespace engapp {

std::optional<core::clsEItem> findItem(const QString &itemNo)
{
    core::clsEItem item;
    item.ItemNo = itemNo;
    if (engrules::clsBusEItem().QueryByItemNo(item) != 1)
        return std::nullopt;
    return item;
}

// Searches with an equality filter instead of the key look-up, since the items this returns carry
// the stored spelling.
QString storedItemNo(const QString &itemNo)
{
    engstore::EItemFilter filter;
    filter.texts.append(
        {engstore::EItemFilter::Field::ItemNo, engstore::EItemFilter::Match::Equals, itemNo});
    QList<core::clsEItem> items;
    if (engrules::clsBusEItem().QueryBy(filter, items) != 1 || items.isEmpty())
        return itemNo;
    return items.first().ItemNo;
}

frame::LookUp itemLookUp()
{
    // Captures nothing, so each call queries the item master afresh.
    return [](const QString &itemNo) -> std::optional<QVariantMap> {
        const std::optional<core::clsEItem> item = findItem(itemNo);
        if (!item)
            return std::nullopt;
        return QVariantMap{{QStringLiteral("ItemName"), item->ItemName},
                           {QStringLiteral("ItemDesc"), item->ItemDesc},
                           {QStringLiteral("Unit"), item->Unit}};
    };
}

void showItem(qe::widgets::Grid &grid, int row, int nameCol, const core::clsEItem &item)
{
    // Takes three adjacent columns: with nameCol 4, columns 4, 5 and 6.
    grid.setText(row, nameCol, item.ItemName);
    grid.setText(row, nameCol + 1, item.ItemDesc);
    grid.setText(row, nameCol + 2, item.Unit);
}

} // namespace engapp
