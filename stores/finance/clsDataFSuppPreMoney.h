#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"

namespace finstore {

// T_FSuppPreMoney: money paid to a supplier ahead of one purchase or outsourcing order, one
// row per supplier and order. Here 0 answers "exists" or "none" and 2 an error.
class clsDataFSuppPreMoney : public qe::db::Store {
public:
    // The row of ProviderNo and PurNo: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsFSuppPreMoney &entity);
    // Appends the supplier's rows by order number, the order the window pairs its grid rows
    // with: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFSuppPreMoney> &objColl, const QString &ProviderNo);
    // 1 added, 0 the supplier and order have a row (nothing written), 2 error.
    qint16 AddRecord(core::clsFSuppPreMoney &entity);
    // Rewrites the supplier's row stored under PurNo with the record's order number, currency,
    // amount and date: 1 done, 0 no such row, 2 error.
    qint16 UpdateRecord(core::clsFSuppPreMoney &entity, double PurNo);
    // Whether the supplier has the order PurNo of the kind Status ("采购" purchase order,
    // "外发" outsourcing order): 1 yes, 0 no (also for any other kind), 2 error.
    qint16 QueryPurNoOrOutNo(core::clsFSuppPreMoney &entity, const QString &Status);
};

} // namespace finstore
