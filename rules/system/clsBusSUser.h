#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSUser.h"

namespace sysrules {

// The user accounts T_SUser.
class clsBusSUser : public qe::rules::BusinessClass<sysstore::clsDataSUser> {
public:
    clsBusSUser() : BusinessClass("SysStore.clsDataSUser") {}

    qint16 QueryALL(QList<core::clsSUser> &colSUser) { return data().QueryAll(colSUser); }
    qint16 QueryByUserID(core::clsSUser &Entity) { return data().QueryByUserID(Entity); }
    qint16 QueryUser(QString &strUser) { return data().QueryUser(strUser); }
    qint16 AddRecord(core::clsSUser &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsSUser &Entity, QString &strOldUserID)
    {
        return data().UpdateRecord(Entity, strOldUserID);
    }
    qint16 DeleteRecord(QString &strUserID) { return data().DeleteRecord(strUserID); }
    // 1 when the login name's account was found, else 0.
    qint16 QueryUserName(core::clsSUser &Entity) { return qe::rules::oneIfOne(data().QueryUserName(Entity)); }
    // The login check of the record's User and UserPassword: 1 passed (the account copied
    // in, never its password), 0 not passed.
    qint16 Query(core::clsSUser &Entity) { return data().Query(Entity); }
};

} // namespace sysrules
