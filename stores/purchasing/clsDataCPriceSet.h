#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchRecords.h"

namespace purchstore {

// The price-default switch T_CPriceSet: which quoted price a purchase-order line without a
// price of its own is offered (1 newest, 2 average, 3 lowest, else the supplier's own).
// Reads and rewrites take the first row the table lists.
class clsDataCPriceSet : public qe::db::Store {
public:
    // The switch of the first row; 0 when the table is empty and after an error.
    qint16 QueryByID();
    // Whether the table holds its row (a stored 0 included), the row or the empty table
    // locked until the caller's transaction ends. Throws DbError.
    bool HoldsRow();
    // Whether the table holds a row of another value than the record's, read locking: a row
    // another workstation is adding is waited for. Throws DbError.
    bool HoldsRowOtherThan(const core::clsCPriceSet &Entity);
    // 1 added, 2 a row with that value exists (nothing written), 0 error.
    qint16 AddRecord(core::clsCPriceSet &Entity);
    // Rewrites the first row: 1 done, 0 error (an empty table included).
    qint16 UpdateRecord(core::clsCPriceSet &objEntCPriceSet);
};

} // namespace purchstore
