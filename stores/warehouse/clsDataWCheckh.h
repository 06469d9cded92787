#pragma once

#include "DayNumberedStore.h"
#include "records/core/FinRecords.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The stocktaking note headers T_WCheckh, numbered by day through the counter rows
// "T_WCheckh" of T_SItemNo. The lines are the line store's; the transfer into stock is the
// stock classes', after which the note is only marked.
class clsDataWCheckh : public DayNumberedStore {
public:
    clsDataWCheckh();

    // Whether the cost start date lies on or after the first stocktaking: 1 yes, 0 earlier or
    // no stocktaking at all, 2 error.
    qint16 QueryFirstDate(core::clsFCostYMSet &Entity);
    // Rewrites the kind and the remark: 1 done, 0 no such note, 2 error.
    qint16 UpdateRecord(core::clsWCheckh &Entity);
    // Appends the twelve newest months with notes, newest first, each as its first day in
    // ChkDate; 0 always.
    qint16 QueryMonthDate(QList<core::clsWCheckh> &objColl);
    // Fills the proposal for the next note number. Always empty.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Appends number and date of every note; 0 always.
    qint16 QueryUpNo(QList<core::clsWCheckh> &objColl);
    // Fills the note ChkNo names: 1 found, 0 none, 2 error.
    qint16 QueryRecord(core::clsWCheckh &Entity);
    // Deletes the header (not its lines) and gives its number back to its day's counter row:
    // 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsWCheckh &Entity);
    // 1 added, 2 the number exists (nothing written), 0 error. The transfer flag keeps the
    // table's default; the counter is the caller's to advance.
    qint16 AddRecord(core::clsWCheckh &Entity);
    // Marks note ChkNo as transferred into stock: 1 done (also when no note matched), 2 error.
    qint16 UpdateWcheckFlags(const QString &ChkNo);
    // Whether note chkNo is transferred into stock, as a change of the note decides on it inside
    // its transaction: read current, the note locked to its end. Throws on an error.
    bool postedNow(double chkNo);
};

} // namespace stockstore
