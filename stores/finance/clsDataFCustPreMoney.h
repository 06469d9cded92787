#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"

namespace finstore {

// T_FCustPreMoney: money received from a customer ahead of one customer order, one row per
// customer and customer order number. The writes answer 2 for "exists" or "none" and 0 for
// an error.
class clsDataFCustPreMoney : public qe::db::Store {
public:
    // The row of CustNo and COrderNo: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryByID(core::clsFCustPreMoney &entity);
    // 1 deleted, 2 no such row, 0 error.
    qint16 DeleteRecord(core::clsFCustPreMoney &entity);
    // Appends the customer's rows: 1 rows appended, 0 none, 2 error.
    qint16 QueryByCustNo(QList<core::clsFCustPreMoney> &colFCustPreMoney, const QString &strCustNo);
    // 1 rows deleted, 2 the customer had none, 0 error.
    qint16 DeleteByCustNo(const QString &strCustNo);
    // 1 added, 2 the customer and order have a row (nothing written), 0 error.
    qint16 AddRecord(core::clsFCustPreMoney &entity);
    // The save of the customer prepayment window: the customer's rows become rows, in one
    // transaction. 1 saved; 2 a row repeats a key, 0 error, and in both the customer's rows
    // stay as they were.
    qint16 SaveByCustNo(const QString &strCustNo, QList<core::clsFCustPreMoney> &rows);
};

} // namespace finstore
