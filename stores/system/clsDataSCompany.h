#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The company profile T_SCompany: one row, key "1", read by reports as a one-row table.
class clsDataSCompany : public qe::db::Store {
public:
    // Replaces objColl by the table's rows (a null in any column is an error); the result
    // is always empty: callers read the list.
    QVariant QueryAll(QList<core::clsSCompany> &objColl);
    // Adds the company row under the key "1" whatever the record's CompanyID; 1 added,
    // 2 a row with the record's CompanyID exists, 0 error (also a second row).
    qint16 AddRecord(core::clsSCompany &Entity);
    // Deletes the first row with the record's CompanyName; 1 deleted, 0 error or none.
    qint16 DeleteRecord(core::clsSCompany &Entity);
    // Rewrites the first row but its key; 1 done, 3 error or empty table.
    qint16 UpdateRecord(core::clsSCompany &Entity);
};

} // namespace sysstore
