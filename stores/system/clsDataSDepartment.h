#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The department table T_SDepartment.
class clsDataSDepartment : public qe::db::Store {
public:
    // 1 found, 0 none, 2 error.
    qint16 QueryByName(core::clsSDepartment &Entity);
    qint16 QueryByID(core::clsSDepartment &Entity);
    // Appends every department; 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSDepartment> &colSDepartment);
    // 1 added, 2 code exists (nothing written), 0 error.
    qint16 AddRecord(core::clsSDepartment &Entity);
    // 1 deleted, 0 error or no such code.
    qint16 DeleteRecord(core::clsSDepartment &Entity);
    // Renames the department whose code is PreId; 1 done (also when none matched), 3 error.
    qint16 UpdateRecord(core::clsSDepartment &Entity, QString &PreId);
};

} // namespace sysstore
