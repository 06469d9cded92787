#pragma once

#include "platform/db/Store.h"
#include "platform/runtime/OleDate.h"
#include "records/core/FinRecords.h"
#include "records/core/SysRecords.h"

namespace finstore {

// The payables statement headers T_FShouldPayh: one statement per supplier and pay date,
// numbered by the pay date and a three-digit sequence of that date.
class clsDataFShouldPayh : public qe::db::Store {
public:
    // Gives the statement of entity.Accno the national currency: 1 done; 0 no such statement
    // or no national currency; 2 error.
    qint16 UpdateCurrencyID(core::clsFShouldPayh &entity);
    // 1 added; 2 a statement with that number exists (nothing written); 0 error.
    qint16 AddRecord(core::clsFShouldPayh &entity);
    // The highest number of the statements dated mydate: 1 read; 2 error, also when the day
    // has no statement (dblMaxAccNo unchanged).
    qint16 QueryMaxAccNo(const qe::OleDate &mydate, double &dblMaxAccNo);
    // 1 a statement is dated mydate, 0 none, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // The supplier's statement of the pay date into Accno: 1 found, 0 none, 2 error.
    qint16 QueryForInStock(core::clsFShouldPayh &entity);
    // The supplier's statement whose number begins with the eight day digits in Accno:
    // 1 found (Accno replaced), 0 none, 2 error.
    qint16 QueryAccNoYes(core::clsFShouldPayh &entity);
    // The highest number beginning with the eight day digits in Accno, of any supplier:
    // 1 found (Accno replaced), 0 none, 2 error.
    qint16 QueryMaxAccNoInPayh(core::clsFShouldPayh &entity);
    // Appends number and supplier of every statement the user may see under the supplier
    // data rights: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldPayh> &objColl, const QString &UserId);
    // Appends each supplier with statements that the user may see, descending: 1/0/2.
    qint16 QueryAllCustNo(QList<core::clsFShouldPayh> &objColl, const QString &UserId);
    // All ten columns of the statement numbered Accno: 1 found, 0 none, 2 error.
    qint16 QueryRecord(core::clsFShouldPayh &entity);
    // Name and rate of the currency named in CurrencyName: 1 found, 0 none, 2 error.
    qint16 QueryCurrencyExchangeRate(core::clsSCurrency &entity);
    // Gives the statement of entity.Accno the currency entity.CurrencyID; 0 always.
    qint16 UpdateAllCurrencyRecord(core::clsFShouldPayh &entity);
    // Writes total, amount due, paid state and remark: 1 done, 0 no such statement, 2 error.
    qint16 UpdateRecord(core::clsFShouldPayh &entity);
};

} // namespace finstore
