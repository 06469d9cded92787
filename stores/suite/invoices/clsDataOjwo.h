#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteJournalRecords.h"

namespace suitestore {

// The expense claim headers (t_ojwo), keyed by their running identifier TransId; the tabler is
// written once by the add, and checker and approver never by this class.
class clsDataOjwo : public qe::db::Store {
public:
    // strTableName and Istatus do not change what the add does.
    qint16 AddRecord(suite::clsOjwo &Entity, const QString &strTableName, qint16 Istatus);
    qint16 UpdateRecord(suite::clsOjwo &Entity);
    qint16 DeleteRecord(suite::clsOjwo &Entity, const QString &strTableName);
    QVariant QueryLasted12month(QList<suite::clsOjwo> &objcollMonth);
    qint16 QueryMonthItem(QList<suite::clsOjwo> &objcollMonthItem, double Number);
    qint16 QueryMonthByUserid(QList<suite::clsOjwo> &objcollMonthItem, double Number,
                              const QString &UserId);
    qint16 GetItemByTransId(suite::clsOjwo &Entity);
    qint16 GetLastestItem(suite::clsOjwo &Entity);
    qint16 GetMaxNo(suite::clsOjwo &Entity, const qe::OleDate &RefDate);
    qint16 GetMaxId(suite::clsOjwo &Entity);

private:
    qint16 appendClaims(QList<suite::clsOjwo> &claims, const qe::db::Statement &select);
};

} // namespace suitestore
