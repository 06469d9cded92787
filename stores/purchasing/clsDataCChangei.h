#pragma once

#include "MrpCorrectingStore.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchRecords.h"

namespace purchstore {

// The line changes T_CChangei of the purchase change notices, and how a line change is written
// into the purchase order line it names and the MRP quantities of its batch. A line change is
// known by notice and line number F_No ("1", "2" ... as the window numbers its rows), and by
// notice, order, batch (or order line number, 1000 or less) and item.
class clsDataCChangei : public MrpCorrectingStore {
public:
    // Name, description and unit of the item: 1 found, 0 none, 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity);
    // The current values of the order line the change names (quantity, price, delivery date,
    // currency, tax kind, tax): 1 found, 0 none, 2 error.
    qint16 QueryOldDataView(core::clsCPuri &Entity);
    // 1 added, 0 the notice has a line for this order, batch and item (nothing written),
    // 2 error.
    qint16 AddRecord(core::clsCChangei &Entity);
    // Rewrites the line UpNo/No (never its notice or line number): 1 done, 0 no such line,
    // 2 error.
    qint16 UpdateRecord(core::clsCChangei &Entity);
    // Appends the notice's lines in line-number order, No left empty: 1 found, 0 none or error.
    qint16 QueryRecord(QList<core::clsCChangei> &objColl, double UpNo);
    // Every line of the notice: 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsCChangei &Entity);
    // The line UpNo/No: 1 whether or not it existed, 2 error.
    qint16 DeleteCChangei(core::clsCChangei &Entity);
    // Gives the notice's line for the order, batch and item the number No (always empty).
    QVariant UpdateNo(core::clsCChangei &Entity);
    // Applies a line change to its order line by Entity.Status (1 close, 2 change, 3 cancel,
    // 4 add a line) and lowers the batch's MRP quantities by Qty, in one transaction:
    // 1 applied, 0 closing or cancelling a line that does not exist, 2 error.
    qint16 UpdateCPuri(core::clsCPuri &Entity, double &Qty);
    // Whether the order line the change names exists: 1 yes, 0 no or error.
    qint16 QueryStatus(core::clsCPuri &Entity);
};

} // namespace purchstore
