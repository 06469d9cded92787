#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The user accounts T_SUser and the login check. F_UserPassword holds only the password's
// hash; no read hands it out (reads leave UserPassword empty).
class clsDataSUser : public qe::db::Store {
public:
    // Rewrites the account strOldUserID, also its identifier; an empty UserPassword keeps
    // the stored password, any other is stored hashed. 1 done, 2 new identifier taken,
    // 0 error or no such account.
    qint16 UpdateRecord(core::clsSUser &Entity, QString &strOldUserID);
    // 1 deleted, 2 no such user, 0 error.
    qint16 DeleteRecord(QString &strUserID);
    // Stores the password hashed. 1 added, 2 identifier exists, 0 error.
    qint16 AddRecord(core::clsSUser &Entity);
    // 1 found, 0 none, 2 error.
    qint16 QueryByUserID(core::clsSUser &Entity);
    // Appends every account; 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSUser> &colSUser);
    // Whether a login name is taken: 1 taken, 0 free, 2 error.
    qint16 QueryUser(QString &strUser);
    // The login check on the record's User and UserPassword, reached by property name.
    // 1 passed (the account's fields copied in), 0 not passed or error. A password still
    // stored in clear that matches is replaced by its hash.
    qint16 Query(qe::Record &Entity);
    // The account of a login name; 1 found, 0 none or error.
    qint16 QueryUserName(core::clsSUser &Entity);
};

} // namespace sysstore
