#pragma once

#include "app/frame/Checks.h"
#include "records/core/EngRecords.h"

#include <optional>

namespace qe::widgets {
class Grid;
}

// The item look-ups that the windows of every module share: a number typed or picked into a
// line grid, found in the item master and shown beside it.
namespace engapp {

// The item of the number; none when the item master has no such number.
std::optional<core::clsEItem> findItem(const QString &itemNo);
// The number as the item master spells it (the look-up by key keeps the caller's spelling);
// the number itself when the item master has no such number.
QString storedItemNo(const QString &itemNo);
// The look-up a line grid declares on its item number column: the item's name, description and
// unit by the properties ItemName, ItemDesc and Unit.
frame::LookUp itemLookUp();
// Shows the item's name, description and unit in the row's three columns from nameCol on.
void showItem(qe::widgets::Grid &grid, int row, int nameCol, const core::clsEItem &item);

} // namespace engapp
