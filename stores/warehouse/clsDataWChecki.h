#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The stocktaking note lines T_WChecki: one line per item and place, F_No only its position.
// Also the look-ups the stocktaking window makes lines from: the item, its book quantity at a
// place, and the items of a type and number range.
class clsDataWChecki : public qe::db::Store {
public:
    // Sets AccQty to the stock of ItemNo at PlaceID (0 when there is none); 0 always.
    qint16 getAccQtyStocki(core::clsWChecki &Entity);
    // Appends the lines of note ChkNo, in line order: 1 some, 0 none, 2 error.
    qint16 QueryCheckiRecord(QList<core::clsWChecki> &objColl, double ChkNo);
    // Fills the item ItemNo names: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity);
    // Appends per item of note ChkNo its non-batch quantity on the note (0 when the sum is not
    // positive): 1 some, 0 none, 2 error.
    qint16 QueryItemNoSum(QList<core::clsWStockQtyh> &objColl, const QString &ChkNo);
    // Appends the items of type ItemType ("所有类型": every type) within ItemNo1 to ItemNo2;
    // the range applies only when both bounds are given: 1 some, 0 none, 2 error.
    qint16 QueryBetweenEItemNo(QList<core::clsEItem> &objColl, const QString &ItemType,
                               const QString &ItemNo1, const QString &ItemNo2);
    // 1 added, 0 the note has the item at the place (nothing written), 2 error.
    qint16 AddRecord(core::clsWChecki &Entity);
    // Deletes the lines of note OrderNo: 1 done (also when there were none), 0 error.
    qint16 DeleteAllRecorder(double OrderNo);
    // Deletes the line of ItemNo at PlaceID: 1 done (also when there was none), 0 error.
    qint16 DeleteWChecki(core::clsWChecki &Entity);
    // Whether note ChkNo holds the line of ItemNo at PlaceID now, read locking inside the
    // caller's transaction; errors reach the caller.
    bool storedNow(const core::clsWChecki &Entity);
    // Numbers the lines of note ChkNo 1, 2, 3 ... in their present numeric order. Always
    // empty.
    QVariant UpdateNo(core::clsWChecki &Entity);
    // Rewrites the line that was ItemNo at PlaceID but its note and position: 1 done, 0 no
    // such line, 2 error.
    qint16 UpdateRecord(core::clsWChecki &Entity, const QString &ItemNo, const QString &PlaceID);
};

} // namespace stockstore
