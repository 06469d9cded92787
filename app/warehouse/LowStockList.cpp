/*
 * Sets up an eight-column locked grid and fills it with the items the stock rules report as low.
 * The grid must be designed before it is filled, because the fill writes to columns by fixed
 * number and shades up to the column count. The fill empties the grid before it asks the rules, so
 * a false return leaves no rows of an earlier list behind.
 */
#include "LowStockList.h"

#include "app/engineering/ItemLookup.h"
#include "app/frame/GridBinding.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"
#include "rules/warehouse/clsBusWStockQtyh.h"

namespace stockapp {

using namespace Qt::StringLiterals;

const QString AllLowItems = u"低于安全库存物料"_s;

void designLowStockGrid(qe::widgets::Grid &grid)
{
    const std::pair<const char *, double> columns[] = {
        {"物料编号", 10.25}, {"品名", 9.75},         {"规格", 8.62},      {"单位", 3.87},
        {"安全库存量", 8.87}, {"非批号库存量", 10.62}, {"需请购数量", 8.5}, {"在购量", 9.87}};
    grid.setMaxCols(int(std::size(columns)));
    // The array counts from 0 and the grid from 1, so entry 0, the item number, becomes column 1.
    for (int c = 0; c < grid.maxCols(); ++c) {
        qe::widgets::GridColumn column;
        column.header = QString::fromUtf8(columns[c].first);
        column.width = columns[c].second;
        column.locked = true;
        grid.setColumn(c + 1, column);
    }
    grid.setMaxRows(0);
    grid.setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
}

bool fillLowStockGrid(qe::widgets::Grid &grid, const QString &itemType, bool greyOddRows)
{
    grid.setMaxRows(0);
    QList<core::clsWStockQtyh> low;
    if (stockrules::clsBusWStockQtyh().GetAllItemLowWarn(low, itemType) != 1)
        return false;
    grid.setMaxRows(int(low.size()));
    const auto figure = [](double v) { return qe::numberText(v); };
    for (int row = 1; row <= low.size(); ++row) {
        const core::clsWStockQtyh &item = low[row - 1];
        grid.setText(row, 1, item.ItemNo);
        // An item the item master does not hold leaves its name, specification and unit
        // unwritten, and unshaded.
        const std::optional<core::clsEItem> found = engapp::findItem(item.ItemNo);
        if (found)
            engapp::showItem(grid, row, 2, *found);
        grid.setText(row, 5, figure(item.SafeQty));
        grid.setText(row, 6, figure(item.NoPoStockQty));
        // With a safety stock of 50 and 12 in free stock this shows 38; the quantity on order in
        // column 8 is not taken off.
        grid.setText(row, 7, figure(item.SafeQty - item.NoPoStockQty));
        grid.setText(row, 8, figure(item.ReqQty));
        if (greyOddRows && row % 2 == 1)
            for (int col = 1; col <= grid.maxCols(); ++col)
                if (found || col == 1 || col > 4)
                    grid.setBackColor(row, col, frame::ShadedGrey);
    }
    return true;
}

} // namespace stockapp
