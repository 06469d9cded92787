/*
 * Reads a rights record through a store created on first use.
 */
#include "clsBusSRight.h"

#include "stores/system/clsDataSRight.h"

namespace sysrules {

clsBusSRight::clsBusSRight() = default;
clsBusSRight::~clsBusSRight() = default;

sysstore::clsDataSRight &clsBusSRight::store()
{
    if (!m_store)
        m_store = std::make_unique<sysstore::clsDataSRight>();
    return *m_store;
}

qint16 clsBusSRight::QueryByID(core::clsSRight &Entity)
{
    // toInt gives 0 for a variant that holds no number, so an empty answer reads as 0.
    return qint16(store().QueryByID(Entity).toInt());
}

} // namespace sysrules
