#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/OleDate.h"
#include "records/core/FinRecords.h"

namespace finstore {

// The sales-return lines of receivables statements T_FShouldReceives, written by the
// return-note postings; read here for the receivables window and purged by cut-off date.
class clsDataFShouldReceives : public qe::db::Store {
public:
    // Appends the statement's lines in key order: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldReceives> &objColl, double AccNo);
    // Removes the lines of return notes dated before datset: 1 done (also when none
    // matched), 2 error.
    qint16 DeleteByOutBkNo(const qe::OleDate &datset);
};

} // namespace finstore
