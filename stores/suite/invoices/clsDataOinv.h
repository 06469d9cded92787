#pragma once

#include "InvoiceHeaderStore.h"
#include "records/suite/SuiteInvoiceRecords.h"

namespace suitestore {

// The sales invoice headers (t_oinv), within the user's customer rights.
class clsDataOinv : public InvoiceHeaderStore {
public:
    clsDataOinv();

    // strTableName and Istatus do not change what the add does.
    qint16 AddRecord(suite::clsOinv &Entity, const QString &strTableName, qint16 Istatus);
    qint16 UpdateRecord(suite::clsOinv &Entity);
    // Deletes the invoice with its lines.
    qint16 DeleteRecord(suite::clsOinv &Entity, const QString &strTableName);
    QVariant QueryLasted12month(QList<suite::clsOinv> &objcollMonth, const QString &UserId);
    qint16 QueryMonthItem(QList<suite::clsOinv> &objcollMonthItem, double OinvNo,
                          const QString &UserId);
    // The look-ups show only an invoice the user's data rights let the user see.
    qint16 GetItemByOinvNo(suite::clsOinv &Entity, const QString &UserId);
    qint16 GetLastestItem(suite::clsOinv &Entity, const QString &UserId);
    qint16 GetMaxNo(suite::clsOinv &Entity, const qe::OleDate &oinvdate);
};

} // namespace suitestore
