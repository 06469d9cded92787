#pragma once

#include "records/core/SysRecords.h"

#include <memory>

namespace sysstore {
class clsDataSRight;
}

namespace sysrules {

// The per-window rights of the users (T_SRight), passed on to the data-access class.
class clsBusSRight {
public:
    clsBusSRight();
    ~clsBusSRight();

    // The nine flags of the record's user and right code: 1 found, 0 no row (flags stay 0),
    // 2 database error after its message.
    qint16 QueryByID(core::clsSRight &Entity);

private:
    sysstore::clsDataSRight &store();
    std::unique_ptr<sysstore::clsDataSRight> m_store;
};

} // namespace sysrules
