#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The stock on hand of each item at each storage place, T_WStockQtyi. Every stock document
// moves these rows; the price columns belong to the inventory cost and are never written here.
class clsDataWStockQtyi : public qe::db::Store {
public:
    // Sets the quantity of the item at the place: 1 done; 2 error, also when there is no row.
    qint16 UpdateRecordByItemNo(core::clsWStockQtyi &Entity);
    // Adds the row of the item and place: 1 added; 2 the row exists; 0 error.
    qint16 AddRecord(core::clsWStockQtyi &Entity);
    // Rewrites the row of the item and place: 1 done; 2 no such row; 0 error.
    qint16 UpdateRecord(core::clsWStockQtyi &Entity);
    // Fills the row of the item and place: 1 found; 0 none; 2 error.
    qint16 QueryByID(core::clsWStockQtyi &Entity);
    // Whether the place of that name holds at least StockQty of the item, both rounded to six
    // decimals: 1 enough; 0 not enough or no row; 2 error.
    qint16 CheckItemStockQty(core::clsWStockQtyi &Entity, const QString &PlaceName);
    // The quantity of the item at the place of that name, when above 0: 1 found; 0 none;
    // 2 error.
    qint16 QueryItemNoAndPlaceName(core::clsWStockQtyi &Entity, const QString &PlaceName);
    // Whether any place holds the item: 1 yes; 0 no; 2 error.
    qint16 CheckItemNo(core::clsWStockQtyi &Entity);
    // The item's quantity over all places into StockQty: 1 the item has rows; 0 none; 2 error.
    qint16 QueryItemNoRecord(core::clsWStockQtyi &Entity);
    // Appends the item's rows: 1 some; 0 none; 2 error.
    qint16 GetAllRecordByItemNo(QList<core::clsWStockQtyi> &collAllRecord, const QString &ItemNo);
    // Fills the row of the item and place, LastDay untouched: 1 found; 0 none; 2 error.
    qint16 QueryStockQtyiRecord(core::clsWStockQtyi &Entity);
    // Moves StockQty of the item at the place: "Add" takes it out, "Delete" puts it back
    // (making the row when there is none); the row is read back afterwards. Always 0.
    qint16 CheckUpdateStockQtyi(core::clsWStockQtyi &Entity, QString &Status);
    // Sets the quantity of the item at the place, dated today, making the row when there is
    // none: 1 done; 2 error.
    qint16 UpdateAddStockQtyi(core::clsWStockQtyi &Entity);
};

} // namespace stockstore
