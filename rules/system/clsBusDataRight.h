#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataDataRight.h"

namespace sysrules {

using namespace qe::rules;

// The data rights: the customers and suppliers a user is limited to.
class clsBusDataRight : public BusinessClass<sysstore::clsDataDataRight> {
public:
    clsBusDataRight() : BusinessClass("SysStore.clsDataDataRight") {}

    qint16 QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight, QString &strUserID)
    {
        return data().QueryByUserID(colSSpecRight, strUserID);
    }
    qint16 QueryByID(core::clsSSpecRight &Entity) { return data().QueryByID(Entity); }
    qint16 AddRecord(core::clsSSpecRight &Entity) { return data().AddRecord(Entity); }
    qint16 DeleteRecord(core::clsSSpecRight &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace sysrules
