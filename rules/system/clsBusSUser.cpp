/*
 * Runs the login check through a store created on first use.
 */
#include "clsBusSUser.h"

#include "stores/system/clsDataSUser.h"

namespace sysrules {

clsBusSUser::clsBusSUser() = default;
clsBusSUser::~clsBusSUser() = default;

sysstore::clsDataSUser &clsBusSUser::store()
{
    // Creating the store here leaves an object that is never queried without one.
    if (!m_store)
        m_store = std::make_unique<sysstore::clsDataSUser>();
    return *m_store;
}

qint16 clsBusSUser::Query(core::clsSUser &Entity)
{
    return store().Query(Entity);
}

} // namespace sysrules
