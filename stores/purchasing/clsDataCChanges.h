#pragma once

#include "MrpCorrectingStore.h"
#include "records/core/PurchRecords.h"

namespace purchstore {

// The terms lines T_CChanges of the purchase change notices: one per notice and purchase order,
// with the order's old and new delivery mode, payment mode, payment days and invoice mode, and
// how a terms line is written into the order header.
class clsDataCChanges : public MrpCorrectingStore {
public:
    // Appends the notice's terms lines in order-number order: 1 found, 0 none or error.
    qint16 QueryRecord(QList<core::clsCChanges> &objColl, double UpNo);
    // 1 added, 0 the notice has a line for the order (nothing written), 2 error.
    qint16 AddRecord(core::clsCChanges &Entity);
    // Rewrites the line of the notice and order PurNo (never its notice or order number):
    // 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(core::clsCChanges &Entity, double PurNo);
    // Writes the terms and status into the order header; cancelling (Status 3) also lowers the
    // MRP quantities of the order's lines, all in one transaction. 1 done, 0 no such order or
    // a cancelled order without lines (its header written), 2 error.
    qint16 UpdateCPurh(core::clsCPurh &Entity);
    // Every terms line of the notice: 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsCChanges &Entity);
    // The terms line of the notice and order: 1 whether or not it existed, 2 error.
    qint16 DeleteCChanges(core::clsCChanges &Entity);
    // The order's current terms: 1 found, 0 none, 2 error.
    qint16 QueryOldDataView(core::clsCPurh &Entity);
};

} // namespace purchstore
