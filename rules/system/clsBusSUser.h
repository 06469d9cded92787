#pragma once

#include "records/core/SysRecords.h"

#include <memory>

namespace sysstore {
class clsDataSUser;
}

namespace sysrules {

// The user accounts T_SUser, passed on to the data-access class.
class clsBusSUser {
public:
    clsBusSUser();
    ~clsBusSUser();

    // The login check of the record's User and UserPassword: 1 passed (the account's fields
    // copied in, never the password), 0 not passed or error.
    qint16 Query(core::clsSUser &Entity);

private:
    sysstore::clsDataSUser &store();
    std::unique_ptr<sysstore::clsDataSUser> m_store;
};

} // namespace sysrules
