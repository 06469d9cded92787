#pragma once

#include "records/core/SysRecords.h"

#include <memory>

namespace sysstore {
class clsDataSModule;
}

namespace sysrules {

// The function catalogue T_SModule, passed on to the data-access class.
class clsBusSModule {
public:
    clsBusSModule();
    ~clsBusSModule();

    // The entry of the record's window name; 1 found, 0 none, 2 error.
    qint16 QueryByFrmName(core::clsSModule &Entity);

private:
    sysstore::clsDataSModule &store();
    std::unique_ptr<sysstore::clsDataSModule> m_store;
};

} // namespace sysrules
