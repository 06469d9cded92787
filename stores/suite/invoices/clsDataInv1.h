#pragma once

#include "DocumentLineStore.h"
#include "records/suite/SuiteInvoiceRecords.h"

namespace suitestore {

// The sales invoice lines (t_inv1) and the deliveries they may still invoice.
class clsDataInv1 : public DocumentLineStore {
public:
    clsDataInv1();

    // Rewrites the line: 1, 2 when there is none, 0 error.
    qint16 UpdateForPur(suite::clsInv1 &Entity);
    qint16 QueryByID(suite::clsInv1 &Entity);
    qint16 QueryForPur(QList<suite::clsInv1> &colinv1);
    qint16 Queryinv1(double OinvNo, QList<suite::clsInv1> &collinv1);
    qint16 AddRecord(suite::clsInv1 &Entity);
    // PrevNo does not change which line is rewritten.
    qint16 UpdateRecord(suite::clsInv1 &Entity, const QString &PrevNo);
    qint16 DeleteRecord(suite::clsInv1 &Entity, double OinvNo);
    // Appends the customer's delivery lines that returns and invoices do not yet cover
    // (OrderNo not 0: of that delivery only), each with its covered quantity in BkQty and the
    // price terms of its sales-order line: 1 some, 0 none, 2 error.
    qint16 QueryOinvForOut(QList<suite::clsInv1> &collAllNeedOutItem, const QString &CardCode,
                           double OrderNo);
};

} // namespace suitestore
