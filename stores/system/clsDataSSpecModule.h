#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The catalogue of special rights T_SSpecModule (group, identifier, name); read only.
class clsDataSSpecModule : public qe::db::Store {
public:
    // Appends every entry; 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSSpecModule> &colSSpecModule);
    // The name of the record's group and identifier; 1 found, 0 none (record untouched),
    // 2 error.
    qint16 QueryByID(core::clsSSpecModule &Entity);
};

} // namespace sysstore
