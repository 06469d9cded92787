#pragma once

#include "platform/db/Store.h"
#include "records/suite/SuiteCostRecords.h"

namespace suitestore {

// Stock revaluation headers (t_Omrv), numbered by the window from GetMaxNo.
class clsDataOmrv : public qe::db::Store {
public:
    // strTableName and Istatus are accepted and not used. 1 added, 0 number taken, 2 error.
    qint16 AddRecord(suite::clsOmrv Entity, const QString &strTableName, qint16 Istatus);
    // 1 rewritten, 0 no such number, 2 error.
    qint16 UpdateRecord(suite::clsOmrv &Entity);
    // 1 done (also when no row had the number), 2 error.
    qint16 DeleteRecord(suite::clsOmrv &Entity, const QString &strTableName);
    // The twelve newest months as records whose DocNo is YYYYMM: 1, no value when none, 2.
    QVariant QueryLasted12month(QList<suite::clsOmrv> &objcollMonth);
    // The documents of month DocNo (YYYYMM), DocNo only: 1 some, 0 none, 2 error.
    qint16 QueryMonthItem(QList<suite::clsOmrv> &objcollMonthItem, const double &DocNo);
    qint16 GetItemByDocNo(suite::clsOmrv &Entity);
    qint16 GetLastestItem(suite::clsOmrv &Entity);
    // The day's highest number into Entity.DocNo (0 when none); 1, 2 error.
    qint16 GetMaxNo(suite::clsOmrv &Entity, const qe::OleDate &DocDate);
};

} // namespace suitestore
