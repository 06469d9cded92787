#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The per-window rights T_SRight: nine flags per user and right code.
class clsDataSRight : public qe::db::Store {
public:
    // Moves every row of oldUserID to newUserID; a variant holding 1 done (also when there
    // was no row), 2 error.
    QVariant UpdateSRightByUserID(const QString &newUserID, const QString &oldUserID);
    // The nine flags of the record's user and right code (a null flag as 0); a variant
    // holding 1 found, 0 no row (record untouched), 2 error.
    QVariant QueryByID(core::clsSRight &Entity);
    // Every row of the user; 1 rows deleted, 2 none, 0 error.
    qint16 DeleteRecord(QString &strUserID);
    // Rewrites the row of strOldUserID and the record's right code; 1 done, 2 no such row,
    // 0 error.
    qint16 UpdateRecord(core::clsSRight &Entity, QString &strOldUserID);
    // 1 added, 2 the row exists (nothing written), 0 error.
    qint16 AddRecord(core::clsSRight &Entity);
};

} // namespace sysstore
