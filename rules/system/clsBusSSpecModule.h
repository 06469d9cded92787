/*
 * Lists the special rights or looks one up, each by a single store call whose code is returned
 * unchanged.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSSpecModule.h"

namespace sysrules {

using namespace qe::rules;

// The catalogue of special rights.
class clsBusSSpecModule : public BusinessClass<sysstore::clsDataSSpecModule> {
public:
    clsBusSSpecModule() : BusinessClass("SysStore.clsDataSSpecModule") {}

    qint16 QueryALL(QList<core::clsSSpecModule> &colSSpecModule)
    {
        return data().QueryAll(colSSpecModule);
    }
    // Entity is the only argument, so it brings the ID in.
    qint16 QueryByID(core::clsSSpecModule &Entity) { return data().QueryByID(Entity); }
};

} // namespace sysrules
