#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSSpecRight.h"

namespace sysrules {

// The special rights T_SSpecRight: report groups, section blocks and the like.
class clsBusSSpecRight : public qe::rules::BusinessClass<sysstore::clsDataSSpecRight> {
public:
    clsBusSSpecRight() : BusinessClass("SysStore.clsDataSSpecRight") {}

    qint16 QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight, QString &strUserID)
    {
        return data().QueryByUserID(colSSpecRight, strUserID);
    }
    qint16 QueryByID(core::clsSSpecRight &Entity) { return data().QueryByID(Entity); }
    qint16 AddRecord(core::clsSSpecRight &Entity) { return data().AddRecord(Entity); }
    qint16 DeleteRecord(core::clsSSpecRight &Entity) { return data().DeleteRecord(Entity); }
    qint16 QureyAll(QList<core::clsSSpecRight> &objColl) { return data().QureyAll(objColl); }
    qint16 UpdateRecord(QString &strNewUserID, QString &strOldUserID)
    {
        return data().UpdateRecord(strNewUserID, strOldUserID);
    }
    qint16 DeleteRecordByUserID(QString &strUserID) { return data().DeleteRecordByUserID(strUserID); }
};

} // namespace sysrules
