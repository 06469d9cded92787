#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/OleDate.h"
#include "records/core/FinRecords.h"

namespace finstore {

// The return lines of payables statements T_FShouldPays, from purchase-return and
// finished-goods return notes; quantity and value are stored positive and reduce what is owed.
class clsDataFShouldPays : public qe::db::Store {
public:
    // Appends the statement's lines in key order: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldPays> &objColl, double AccNo);
    // 1 added; 2 a line with the same statement, note, order and item exists (nothing
    // written); 0 error.
    qint16 AddRecord(core::clsFShouldPays &entity);
    // Every line of the return note on the statement: 1 deleted, 0 none, 2 error.
    qint16 DeleteRecord(core::clsFShouldPays &entity);
    // The lines of the return note's item and order on the statement: 1 deleted, 0 none,
    // 2 error.
    qint16 DeleteOneRecord(core::clsFShouldPays &entity);
    // Removes the lines of purchase-return and finished-goods return notes dated before
    // datset, both or neither: 1 done, 2 error.
    qint16 DeleteByItemINo(const qe::OleDate &datset);
};

} // namespace finstore
