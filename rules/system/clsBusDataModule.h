#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataDataModule.h"

namespace sysrules {

using namespace qe::rules;

// The catalogue of the customers and suppliers that data rights can name.
class clsBusDataModule : public BusinessClass<sysstore::clsDataDataModule> {
public:
    clsBusDataModule() : BusinessClass("SysStore.clsDataDataModule") {}

    qint16 QueryALL(QList<core::clsSSpecModule> &colSSpecModule)
    {
        return data().QueryAll(colSSpecModule);
    }
    qint16 QueryByID(core::clsSSpecModule &Entity) { return data().QueryByID(Entity); }
};

} // namespace sysrules
