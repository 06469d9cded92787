#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/OleDate.h"
#include "records/core/FinRecords.h"

namespace finstore {

// The stock-in lines of payables statements T_FShouldPayi: one line per statement, stock-in
// note, order and item, into which further receipts of the same line merge.
class clsDataFShouldPayi : public qe::db::Store {
public:
    // Appends the statement's lines in key order; the requested and actual figures stay 0.
    // 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldPayi> &objColl, double AccNo);
    // 1 new line; 2 merged into the line of the same key (quantities added, value the stored
    // price times the new quantity); 0 error.
    qint16 AddRecord(core::clsFShouldPayi &entity);
    // 1 deleted, 0 no such line, 2 error.
    qint16 DeleteRecord(core::clsFShouldPayi &entity);
    // The prepayment already set against the supplier's order on its statements (0 when
    // none): 1, or 2 on an error.
    qint16 GetAllPaySumPrice(double &dblAllPaySumPrice, const QString &strProviderNo,
                             double dblPurNo);
    // Removes the lines of stock-in notes dated before datset: 1 done, 2 error.
    qint16 DeleteByItemINo(const qe::OleDate &datset);
};

} // namespace finstore
