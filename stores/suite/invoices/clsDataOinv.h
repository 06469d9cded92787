#pragma once

#include "InvoiceHeaderStore.h"
#include "records/suite/SuiteInvoiceRecords.h"

namespace suitestore {

// The sales invoice headers (t_oinv); the month lists keep to the user's customer rights.
class clsDataOinv : public InvoiceHeaderStore {
public:
    clsDataOinv();

    // strTableName and Istatus do not change what the add does.
    qint16 AddRecord(suite::clsOinv &Entity, const QString &strTableName, qint16 Istatus);
    qint16 UpdateRecord(suite::clsOinv &Entity);
    // Deletes the header only; the lines are the line store's.
    qint16 DeleteRecord(suite::clsOinv &Entity, const QString &strTableName);
    QVariant QueryLasted12month(QList<suite::clsOinv> &objcollMonth, const QString &UserId);
    qint16 QueryMonthItem(QList<suite::clsOinv> &objcollMonthItem, double OinvNo,
                          const QString &UserId);
    // The header of Entity's number, and the one with the highest number, for any user.
    qint16 GetItemByOinvNo(suite::clsOinv &Entity);
    qint16 GetLastestItem(suite::clsOinv &Entity);
    qint16 GetMaxNo(suite::clsOinv &Entity, const qe::OleDate &oinvdate);
};

} // namespace suitestore
