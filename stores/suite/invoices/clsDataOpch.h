#pragma once

#include "InvoiceHeaderStore.h"
#include "records/suite/SuiteInvoiceRecords.h"

namespace suitestore {

// The purchase invoice headers (t_Opch); the month lists keep to the user's supplier rights.
class clsDataOpch : public InvoiceHeaderStore {
public:
    clsDataOpch();

    // strTableName and Istatus do not change what the add does.
    qint16 AddRecord(suite::clsOpch &Entity, const QString &strTableName, qint16 Istatus);
    qint16 UpdateRecord(suite::clsOpch &Entity);
    // Deletes the header only; the lines are the line store's.
    qint16 DeleteRecord(suite::clsOpch &Entity, const QString &strTableName);
    QVariant QueryLasted12month(QList<suite::clsOpch> &objcollMonth, const QString &UserId);
    qint16 QueryMonthItem(QList<suite::clsOpch> &objcollMonthItem, double pchno,
                          const QString &UserId);
    // The header of Entity's number, and the one with the highest number, for any user.
    qint16 GetItemBypchno(suite::clsOpch &Entity);
    qint16 GetLastestItem(suite::clsOpch &Entity);
    qint16 GetMaxNo(suite::clsOpch &Entity, const qe::OleDate &pchdate);
};

} // namespace suitestore
