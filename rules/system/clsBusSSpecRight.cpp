/*
 * Lists a user's grants through a store that is built on first use.
 */
#include "clsBusSSpecRight.h"

#include "stores/system/clsDataSSpecRight.h"

namespace sysrules {

clsBusSSpecRight::clsBusSSpecRight() = default;
clsBusSSpecRight::~clsBusSSpecRight() = default;

sysstore::clsDataSSpecRight &clsBusSSpecRight::store()
{
    // Once m_store is set, each call returns a reference to the same store, so it is built once
    // per object.
    if (!m_store)
        m_store = std::make_unique<sysstore::clsDataSSpecRight>();
    return *m_store;
}

qint16 clsBusSSpecRight::QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight,
                                       QString &strUserID)
{
    return store().QueryByUserID(colSSpecRight, strUserID);
}

} // namespace sysrules
