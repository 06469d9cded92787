#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The function catalogue T_SModule (right code, function name, window name); read only.
class clsDataSModule : public qe::db::Store {
public:
    // The entry of the record's window name: sets ModuleID and ModuleName. 1 found,
    // 0 none (record untouched), 2 error.
    qint16 QueryByFrmName(core::clsSModule &Entity);
    // Appends every entry; 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSModule> &colSModule);
    // The entry of the record's right code: sets ModuleName and Forms. 1, 0, 2 as above.
    qint16 QueryByID(core::clsSModule &Entity);
    // The entry of the record's function name: sets ModuleID and Forms. 1, 0, 2 as above.
    qint16 QueryByModuleName(core::clsSModule &Entity);
};

} // namespace sysstore
