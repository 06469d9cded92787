#pragma once

#include "DayNumberedStore.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/StockRecords.h"
#include "records/core/SysRecords.h"

namespace stockstore {

// The pending-inspection note headers T_WItemh, numbered by day through the counter row
// "t_WItemh" of T_SItemNo. The lines are kept by clsDataWItemi.
class clsDataWItemh : public DayNumberedStore {
public:
    clsDataWItemh();

    // 1 added, 2 the number exists or was saved meanwhile by another workstation (nothing
    // written), 0 error. The counter is advanced by the caller after a 1.
    qint16 AddRecord(core::clsWItemh &Entity);
    // Rewrites department and maker (trimmed) of the note; number, date and source type stay.
    // 1 done, also when no note has the number; 2 error.
    qint16 UpdateRecord(core::clsWItemh &Entity);
    // Appends every header, highest number first. Always empty.
    QVariant QueryAll(QList<core::clsWItemh> &objColl);
    // The proposal for a new note number (always empty).
    QVariant QueryWaitTestNo(core::clsSItemNo &objSItemNo);
    // Deletes the header (not its lines) and gives its number back to its day's counter row.
    // 0 in every case.
    qint16 DeleteRecord(core::clsWItemh &Entity);
    // Department, maker and source type of the note (its date untouched): 1 found, 0 none,
    // 2 error.
    qint16 QueryByID(core::clsWItemh &Entity);
    // Whether the supplier is of kind Sort (1 purchase supplier, 2 outsourcing processor):
    // 1 yes, or a Sort that is neither; 0 no; 2 error.
    qint16 QueryProviderType(core::clsCProvider &Entity);
};

} // namespace stockstore
