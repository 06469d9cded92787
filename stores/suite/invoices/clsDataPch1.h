#pragma once

#include "DocumentLineStore.h"
#include "records/suite/SuiteInvoiceRecords.h"

namespace suitestore {

// The purchase invoice lines (t_pch1) and the receipts they may still invoice.
class clsDataPch1 : public DocumentLineStore {
public:
    clsDataPch1();

    // Rewrites the line: 1, 2 when there is none, 0 error.
    qint16 UpdateForPur(suite::clsPch1 &Entity);
    qint16 QueryByID(suite::clsPch1 &Entity);
    qint16 QueryForPur(QList<suite::clsPch1> &colpch1);
    qint16 Querypch1(double pchno, QList<suite::clsPch1> &collpch1);
    qint16 AddRecord(suite::clsPch1 &Entity);
    // PrevNo does not change which line is rewritten.
    qint16 UpdateRecord(suite::clsPch1 &Entity, const QString &PrevNo);
    qint16 DeleteRecord(suite::clsPch1 &Entity, double pchno);
    // Appends the supplier's stock-in lines that returns and invoices do not yet cover, by
    // the supplier's type (1 purchase, 2 outsourcing; OrderNo not 0: of that order only),
    // each with its share of the covered quantity in BkQty and the price terms of its order
    // line: 1 some, 0 none or a supplier of no such type (with a message), 2 error.
    qint16 QueryOinvForOut(QList<suite::clsPch1> &collAllNeedOutItem, const QString &CardCode,
                           double OrderNo);
};

} // namespace suitestore
