#pragma once

#include "records/core/StockRecords.h"
#include "stores/warehouse/StockInPosting.h"

#include <optional>

namespace qe::widgets {
class Grid;
}

namespace stockapp {

// The columns of the stock-in note's line grid. A purchase note shows no batch column: its
// item is chosen from the order's open lines.
namespace inCol {
enum : int {
    Source = 1, // manufacturing notice, outsourcing order or purchase order
    Batch,
    Item,
    Type,
    Name,
    Desc,
    Unit,
    Qty,
    Spare,
    Place, // the place's name
    Inspection,
    Statement,
    Remark,
    Count = Remark
};
}

// What the lines of a stock-in note are checked against: the kind of note, its number, whether
// it is new (a modified note counts its stored lines' quantities back), the deliverer in its
// header and the window's caption for the messages titled with it.
struct StockInEntry {
    stockstore::StockInKind kind = stockstore::StockInKind::Purchased;
    double noteNo = 0;
    bool adding = true;
    QString deliverer;
    QString caption;
};

// Every row of the grid as a line record, each checked against its source, the item master
// and the places: none after the message of the first row refused (or of an empty grid).
std::optional<QList<core::clsWInStocki>> checkStockInLines(const qe::widgets::Grid &grid,
                                                            const StockInEntry &entry);

// The source number a line stores for its kind.
double sourceOf(const core::clsWInStocki &line, stockstore::StockInKind kind);

} // namespace stockapp
