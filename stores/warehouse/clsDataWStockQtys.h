#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The quantity of an item earmarked for an order batch, T_WStockQtys; an earmark is taken out
// of the item's free stock in T_WStockQtyh.
class clsDataWStockQtys : public qe::db::Store {
public:
    // Sets the earmark of the item for the batch, free stock untouched: 0 done; 2 error, also
    // when there is no such earmark.
    qint16 UpdateRecord(core::clsWStockQtys &Entity);
    // Appends the item's earmarks: 1 some; 0 none; 2 error.
    qint16 GetAllRecordByItemNo(QList<core::clsWStockQtys> &collAllRecord, const QString &ItemNo);
    // Earmarks ReduceQty of the item for the batch, moving the change out of free stock (which
    // goes no lower than 0): 1 done; 0 error.
    qint16 AddRecord(core::clsWStockQtys &Entity);
};

} // namespace stockstore
