#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

#include <optional>

namespace stockstore {

// What the issue-note finder selects, by the note's order batch: the applied criteria all
// hold. Ranges include their ends. The notice bounds are tested one by one, so a batch with
// one notice above the lower bound and another below the upper bound qualifies.
struct WTakehFilter {
    std::optional<double> WoNoFrom; // a manufacturing notice of the batch at or above
    std::optional<double> WoNoTo;   // a manufacturing notice of the batch at or below
    std::optional<double> ProdNoFrom;
    std::optional<double> ProdNoTo;
    std::optional<QString> CustName;   // part of the short name of the batch's customer
    std::optional<QString> ItemNoFrom; // product item of the batch, compared as text
    std::optional<QString> ItemNoTo;
};

// The material issue note headers T_WTakeh. The caller numbers the notes by the day's highest
// number; the store moves no stock and leaves the lines to their own store.
class clsDataWTakeh : public qe::db::Store {
public:
    // Whether batch dblProdNo has an issue note, whatever its status: 1 yes, 0 no, 2 error.
    qint16 QueryForMMakePlan(double dblProdNo);
    // Appends the notes the filter selects: 1 some, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsWTakeh> &colWTakeh, const WTakehFilter &StrSql);
    // Deletes the header (not its lines): 1 done, 0 no such note or error.
    qint16 DeleteRecord(core::clsWTakeh &Entity);
    // Rewrites the whole note: 1 done, 2 no such note, 0 error.
    qint16 UpdateRecord(core::clsWTakeh &Entity);
    // Fills the note TakeNo names: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsWTakeh &Entity);
    // Whether the warehouse has issued take note takeNo (its status 1), as a change of the note
    // decides on it inside its transaction: read current, the note locked to its end. Throws
    // on an error.
    bool processedNow(double takeNo);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsWTakeh &Entity);
    // The highest note number of day mydate into dblMaxTakeNo: 1 found, 0 the day has none
    // (dblMaxTakeNo left as it was), 2 error.
    qint16 QueryMaxTakeNo(const qe::OleDate &mydate, double &dblMaxTakeNo);
    // Whether day mydate has a note: 1 yes, 0 no, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // Replaces the array with 0 followed by the numbers of the notes of the current month and
    // the eleven before it, largest first: 1 some, 0 none, 2 error.
    qint16 QueryAllTakeNo(QList<double> &dblTakeNo);
};

} // namespace stockstore
