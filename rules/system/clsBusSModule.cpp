/*
 * Forwards QueryByFrmName to a store that is created on first use.
 */
#include "clsBusSModule.h"

#include "stores/system/clsDataSModule.h"

namespace sysrules {

clsBusSModule::clsBusSModule() = default;
clsBusSModule::~clsBusSModule() = default;

sysstore::clsDataSModule &clsBusSModule::store()
{
    // Later calls skip the creation and get the same store back.
    if (!m_store)
        m_store = std::make_unique<sysstore::clsDataSModule>();
    return *m_store;
}

qint16 clsBusSModule::QueryByFrmName(core::clsSModule &Entity)
{
    return store().QueryByFrmName(Entity);
}

} // namespace sysrules
