#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// A table of grants held by users, one row per user, group and identifier (the three
// together its key), carried in clsSSpecRight records. The special rights T_SSpecRight and
// the data rights t_dataright are kept the same way.
class UserGrantStore : public qe::db::Store {
public:
    // Appends every row, a null in any column being an error; 1 rows appended, 2 none,
    // 0 error.
    qint16 QureyAll(QList<core::clsSSpecRight> &objColl);
    // Moves every row of strOldUserID to strNewUserID: 2 when the new identifier already
    // has rows (nothing moved), 1 rows moved, 0 no row of the old identifier or error.
    qint16 UpdateRecord(QString &strNewUserID, QString &strOldUserID);
    // Appends the user's rows; 1 rows appended, 0 none, 2 error.
    qint16 QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight, QString &strUserID);
    // Whether the record's row exists (nothing copied); 1 yes, 0 no, 2 error.
    qint16 QueryByID(core::clsSSpecRight &Entity);
    // 1 added, 2 the row exists (nothing written), 0 error.
    qint16 AddRecord(core::clsSSpecRight &Entity);
    // 1 deleted, 2 no such row, 0 error.
    qint16 DeleteRecord(core::clsSSpecRight &Entity);
    // Every row of the user; 1 rows deleted, 2 none, 0 error.
    qint16 DeleteRecordByUserID(QString &strUserID);

protected:
    explicit UserGrantStore(QString table) : m_table(std::move(table)) {}

private:
    qe::db::Statement rowOf(const core::clsSSpecRight &grant) const;

    QString m_table;
};

} // namespace sysstore
