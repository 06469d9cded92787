#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The salesmen T_BSaler.
class clsDataBSaler : public qe::db::Store {
public:
    // Every column: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsBSaler &Entity);
    // Every salesman, code and name only.
    void QueryAll(QList<core::clsBSaler> &colSaler);
    // Code and name: 1 added, 2 the code exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBSaler &Entity);
    // Gives the salesman coded TempId the record's code and name, all three trimmed:
    // 1 done (also when no salesman has TempId), 0 error (also the new code taken).
    qint16 UpdateRecord(core::clsBSaler &Entity, const QString &TempId);
    // 1 deleted, 2 no such salesman, 0 error.
    qint16 DeleteRecord(core::clsBSaler &Entity);
    // Appends one record: the code in SalerID and "code-name" in Saler_1st; for a code no
    // salesman has, a record of empty texts.
    void QuerySalerName(QList<core::clsBSaler> &colSaler, const QString &SalerID);
};

} // namespace salesstore
