#include "clsBusSCompany.h"

#include "stores/system/clsDataSCompany.h"

namespace sysrules {

clsBusSCompany::clsBusSCompany() = default;
clsBusSCompany::~clsBusSCompany() = default;

sysstore::clsDataSCompany &clsBusSCompany::store()
{
    if (!m_store)
        m_store = std::make_unique<sysstore::clsDataSCompany>();
    return *m_store;
}

void clsBusSCompany::QueryALL(QList<core::clsSCompany> &objColl)
{
    store().QueryAll(objColl);
}

} // namespace sysrules
