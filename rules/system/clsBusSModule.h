/*
 * Reads the function catalogue and changes nothing in it. QueryALL fetches the list, and the other
 * calls look up a record by one of three keys, with the store's code returned unchanged.
 */
#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSModule.h"

namespace sysrules {

// The function catalogue T_SModule: right code, function and window.
class clsBusSModule : public qe::rules::BusinessClass<sysstore::clsDataSModule> {
public:
    clsBusSModule() : BusinessClass("SysStore.clsDataSModule") {}

    qint16 QueryALL(QList<core::clsSModule> &colSModule) { return data().QueryAll(colSModule); }
    // Entity is the only argument, so it must carry the key before the call.
    qint16 QueryByFrmName(core::clsSModule &Entity) { return data().QueryByFrmName(Entity); }
    qint16 QueryByID(core::clsSModule &Entity) { return data().QueryByID(Entity); }
    qint16 QueryByModuleName(core::clsSModule &Entity) { return data().QueryByModuleName(Entity); }
};

} // namespace sysrules
