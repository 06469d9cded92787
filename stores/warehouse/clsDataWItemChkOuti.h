#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The product-return note lines t_witemchkouti. A line returned after stock-in (type 2) takes
// its quantity off the stock of its item at its place, and deleting it puts the quantity
// back; a line returned before stock-in (type 1) moves nothing.
class clsDataWItemChkOuti : public qe::db::Store {
public:
    // Appends the lines of note ItemONo, in line order: 1 some, 0 none, 2 error.
    qint16 QueryWItemChkOuti(double ItemONo, QList<core::clsWItemChkOuti> &collWSafei);
    // Adds the line and, for type 2, takes its quantity off the place, all or nothing: 1 added,
    // 0 the note has a line of that number (nothing written), 2 error.
    qint16 AddRecord(core::clsWItemChkOuti &Entity);
    // Replaces the stored line No of note ItemONo by the record, moving place stock as the
    // removal of the old line and the addition of the new one, all or nothing: 1 (a refused
    // addition is told and changes nothing), 2 error.
    qint16 UpdateRecord(core::clsWItemChkOuti &Entity, double ItemONo, double No);
    // Deletes the line No of note ItemONo and, for a type-2 record, puts the record's quantity
    // back at its place, all or nothing: 1 done (also when no line matched), 2 error.
    qint16 DeleteRecord(core::clsWItemChkOuti &Entity, double ItemONo);
    // Gives line number No to the note's line numbered PrevNo (the line moved up after a line
    // before it was deleted): 0 done, 2 error.
    qint16 UpdateF_No(core::clsWItemChkOuti &Entity, const QString &PrevNo);
    // Sets OutQty to what of the record's source order and batch may still be returned (the
    // source quantity, by BackType "外发加工" or "自制加工", less every return so far): 1, 2 error.
    qint16 ChkTotalCount(core::clsWItemChkOuti &Entity, const QString &BackType);
    // The same figure as a save decides on it inside its transaction, its own lines counted:
    // read current, the source line and the returns share-locked to its end. Throws on an error.
    double returnableNow(const core::clsWItemChkOuti &Entity, const QString &BackType);
    // Fills the line ItemONo and No name: 1 found, 0 none, 2 error.
    qint16 GetBackQty(core::clsWItemChkOuti &Entity);
    // Appends the lines of every note returned after stock-in of the batch: 1 some, 0 none,
    // 2 error.
    qint16 QueryByProdNo(QList<core::clsWItemChkOuti> &colWItemChkOuti, double &dblProdNo);

private:
    // The steps of an addition and a removal inside the caller's transaction; throw DbError.
    // False: the line exists (addition) or no line matched (removal), nothing changed.
    bool addLine(const core::clsWItemChkOuti &line);
    bool removeLine(const core::clsWItemChkOuti &line, double ItemONo);
    // What of the source order and batch may still be returned, read with the given lock.
    double returnable(const core::clsWItemChkOuti &Entity, const QString &BackType,
                      const QString &lock);
};

} // namespace stockstore
