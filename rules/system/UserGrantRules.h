#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"

namespace sysrules {

// The grants a user holds by row of one grant table (the special rights, the data rights):
// every operation passes its store's answer on.
template <class Data> class UserGrantRules : public qe::rules::BusinessClass<Data> {
public:
    qint16 QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight, QString &strUserID)
    {
        return this->data().QueryByUserID(colSSpecRight, strUserID);
    }
    qint16 QueryByID(core::clsSSpecRight &Entity) { return this->data().QueryByID(Entity); }
    qint16 AddRecord(core::clsSSpecRight &Entity) { return this->data().AddRecord(Entity); }
    qint16 DeleteRecord(core::clsSSpecRight &Entity) { return this->data().DeleteRecord(Entity); }
    qint16 QureyAll(QList<core::clsSSpecRight> &objColl) { return this->data().QureyAll(objColl); }
    // Moves every grant of strOldUserID to strNewUserID.
    qint16 UpdateRecord(QString &strNewUserID, QString &strOldUserID)
    {
        return this->data().UpdateRecord(strNewUserID, strOldUserID);
    }
    qint16 DeleteRecordByUserID(QString &strUserID)
    {
        return this->data().DeleteRecordByUserID(strUserID);
    }

protected:
    using qe::rules::BusinessClass<Data>::BusinessClass;
};

} // namespace sysrules
