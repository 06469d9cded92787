#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The stock row of each item, T_WStockQtyh: safety stock, free stock (not earmarked for an
// order batch) and the quantity on open purchase requisitions.
class clsDataWStockQtyh : public qe::db::Store {
public:
    // Sets the item's free stock: 1 done, also when the item has no row; 2 error.
    qint16 UpdateRecordByItemNo(core::clsWStockQtyh &Entity);
    // Rewrites the item's row: 1 done, also when the item has no row; 2 error.
    qint16 UpdateRecord(core::clsWStockQtyh &Entity);
    // Fills the item's row: 1 found; 0 none; 2 error.
    qint16 QueryByID(core::clsWStockQtyh &Entity);
    // Appends the items whose free stock is below their safety stock, all of them for
    // "低于安全库存物料", else those of that item type: 1 some; 0 none; 2 error.
    qint16 GetAllItemLowWarn(QList<core::clsWStockQtyh> &collAllNeedPurItem,
                             const QString &ItemNoType);
    // Appends the items whose safety stock exceeds free stock and requisitions: 1 some;
    // 0 none; 2 error.
    qint16 GetNeedPurItem(QList<core::clsWStockQtyh> &collAllNeedPurItem);
    // Fills the row of ItemNo, ReqQty untouched: 1 found; 0 none; 2 error.
    qint16 QueryAll(core::clsWStockQtyh &Entity, const QString &ItemNo);
    // Sets the item's free stock, making the row when there is none: 1 done; 2 error.
    qint16 UpdateAddStockQtyh(core::clsWStockQtyh &Entity);
    // Puts the stock totals right, in one transaction: free stock above the item's stock over
    // all its places, or below 0, becomes that stock (items without place rows are left), and
    // a negative quantity on order becomes 0. 1 done; 2 error.
    qint16 RepairTotals();
    // Moves free stock and requisitions for a purchase-return line by the part of BackQty
    // above Qty: "Add" when the line is saved, "Delete" when it goes.
    void UpdateStockQtyh(core::clsWPurOuti &Entity, QString &SaveStatus, double &Qty);
};

} // namespace stockstore
