#pragma once

#include <QString>

namespace qe::widgets {
class Grid;
}

// The list of the items whose free stock is below their safety stock, as the low-stock window
// and the stock table show it.
namespace stockapp {

// "低于安全库存物料": the list of every item type.
extern const QString AllLowItems;

// Designs the grid: item number, name, specification, unit, safety stock, free stock, the
// quantity to requisition (safety less free stock) and the quantity on order.
void designLowStockGrid(qe::widgets::Grid &grid);
// Fills the grid with the low items of the type (AllLowItems: every type), the cells written
// in odd rows grey where the grid's window shades them (the stock table does, the low-stock
// list does not); false when there are none.
bool fillLowStockGrid(qe::widgets::Grid &grid, const QString &itemType, bool greyOddRows);

} // namespace stockapp
