#pragma once

#include "DayNumberedStore.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The return-to-stock note headers T_WProdOuth: material a production department (sort 1) or
// an outsourcing supplier (sort 2) hands back to the warehouse, numbered by day through the
// counter rows "T_WProdOuth" of T_SItemNo. A note counts as signed once F_Issuer is set.
class clsDataWProdOuth : public DayNumberedStore {
public:
    clsDataWProdOuth();

    // Fills the proposal for the next note number. Always empty.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Appends the twelve newest months with notes, newest first, each as its first day in
    // RetDate; 0 always.
    qint16 QueryMonthDate(QList<core::clsWProdOuth> &objColl);
    // Appends number and date of every note; 0 always.
    qint16 QueryUpNo(QList<core::clsWProdOuth> &objColl);
    // Fills the note RetNo names (not its status): 1 found, 0 none or error.
    qint16 QueryRecord(core::clsWProdOuth &Entity);
    // 1 added, 0 the number exists (nothing written), 2 error. The counter is the caller's to
    // advance.
    qint16 AddRecord(core::clsWProdOuth &Entity);
    // Rewrites sort, department, remark and returner: 1 done, 0 no such note, 2 error.
    qint16 UpdateRecord(core::clsWProdOuth &Entity);
    // The warehouse's sign-off by Issuer on the server's date, also of a note signed before
    // (its receiver and date overwritten): 1 signed, 0 no such note, 2 error.
    qint16 MUpdateRecord(core::clsWProdOuth &Entity);
    // Whether the warehouse has signed the note, as a change of the note decides on it inside
    // its transaction: read current, the note locked to its end, so no signature comes between
    // this read and the change. Throws on an error.
    bool signedNow(double retNo);
    // Deletes the header (not its lines) and gives its number back to its day's counter row:
    // 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsWProdOuth &Entity);
};

} // namespace stockstore
