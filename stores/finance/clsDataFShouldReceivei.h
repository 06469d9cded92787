#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/OleDate.h"
#include "records/core/FinRecords.h"

namespace finstore {

// The shipment lines of receivables statements T_FShouldReceivei, written by the shipping
// postings; read here for the receivables window, purged by cut-off date, and settled
// against the customer's prepayments.
class clsDataFShouldReceivei : public qe::db::Store {
public:
    // Appends the statement's lines in key order: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldReceivei> &objColl, double AccNo);
    // Removes the lines of shipping notes dated before datset: 1 done (also when none
    // matched), 2 error.
    qint16 DeleteByOutNo(const qe::OleDate &datset);
    // Appends one record per shipment line of the statement entity.Accno with PaySumPrice the
    // part of its customer order's prepayment that the line takes, the order's lines in key
    // order drawing on it until it is spent. Writes nothing. 1 done; 0 no such statement, no
    // shipment lines, or an error.
    qint16 AccountPaySumPrice(core::clsFShouldReceivei &entity,
                              QList<core::clsFShouldReceivei> &objColl);
};

} // namespace finstore
