#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"
#include "records/core/SysRecords.h"

namespace finstore {

// The receivable statement headers T_FShouldReceiveh: one per customer and statement date,
// numbered YYYYMMDD and the date's sequence. The shipping and return postings make them;
// this store finds their numbers, lists them and keeps what the receivable window saves.
class clsDataFShouldReceiveh : public qe::db::Store {
public:
    // The number of the customer's statement of AccDate into Accno: 1 found, 0 none (Accno
    // untouched), 2 error.
    qint16 QueryItem(core::clsFShouldReceiveh &entity);
    // The highest statement number of AccDate into Accno (0 when the date has none), also when
    // it is the date's 999th: 1 done, 2 error.
    qint16 GetMaxAccoNo(core::clsFShouldReceiveh &entity);
    // Sets the currency of the statement numbered Accno to the national currency: 1 done,
    // 0 no such statement or no national currency (nothing changed), 2 error.
    qint16 UpdateCurrencyID(core::clsFShouldReceiveh &entity);
    // Appends the number and customer of every statement the user may see under the
    // customer data rights: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFShouldReceiveh> &objColl, const QString &UserId);
    // Appends each customer of those statements once, by number descending: 1, 0, 2 as above.
    qint16 QueryAllCustNo(QList<core::clsFShouldReceiveh> &objColl, const QString &UserId);
    // 1 found (every property filled), 0 none (record untouched), 2 error.
    qint16 QueryRecord(core::clsFShouldReceiveh &entity);
    // The exchange rate of the currency named CurrencyName: 1 found, 0 none, 2 error.
    qint16 QueryCurrencyExchangeRate(core::clsSCurrency &entity);
    // Stores the total, the amount due, the paid flag and the remark of statement Accno:
    // 1 written, 0 no such statement (nothing written, no message), 2 error.
    qint16 UpdateRecord(core::clsFShouldReceiveh &entity);
};

} // namespace finstore
