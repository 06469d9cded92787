#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PurchRecords.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The purchase-return note lines T_WPurOuti. A line returned after stock-in (type 2) is taken
// off the received quantities of its purchase order's lines, and a deleted one gives it back;
// each such change sets the statuses of the order's lines and header again. Rewriting a line
// of type 2 moves its place stock and its item's free stock.
class clsDataWPurOuti : public qe::db::Store {
public:
    // The number of return lines of purchase order PurNo, of every note and type; -1 error.
    qint16 QueryByPurNo(double PurNo);
    // Fills the item's type, name, description, unit, inspector and place: 1 found, 0 none
    // (record untouched), 2 error.
    qint16 QueryEItemNo(core::clsEItem &Entity);
    // 1 added, 0 the line exists (nothing written), 2 error.
    qint16 AddRecord(core::clsWPurOuti &Entity);
    // Fills BackNo, No and BackQty of the line BackNo and No name: 1 found, 0 none or error.
    qint16 QueryBackQty(core::clsWPurOuti &Entity);
    // Appends the lines of note BackNo, in line order, without their line numbers: 1 some,
    // 0 none or error. A null item, second item or place reads "0".
    qint16 QueryRecord(QList<core::clsWPurOuti> &colWPurOuti, double BackNo);
    // Gives back what the note's type-2 lines took off the purchase lines and deletes all of
    // the note's lines, all or nothing: 1 done, 2 error.
    qint16 DeleteRecord(core::clsWPurOuti &Entity);
    // Gives back what the line BackNo and No took off when it is of type 2, and deletes it,
    // all or nothing: 1 done, 2 error.
    qint16 DeleteWPurOuti(core::clsWPurOuti &Entity);
    // Gives line number No to the line of note BackNo numbered PrevNo (the line moved up after
    // a line before it was deleted). Always empty.
    QVariant UpdateNo(core::clsWPurOuti &Entity, const QString &PrevNo);
    // Rewrites the line but its key; unless the new type is 1, gives the old quantity back to
    // the old item and place and takes the new one at the new, in place and free stock. All or
    // nothing: 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(core::clsWPurOuti &Entity);
    // Sets SendQty to the received quantity of the record's purchase order and item when the
    // order is supplier ProviderNo's and approved, else 0. 0 in every case.
    qint16 getByCPurNoAndItemNoInStockQtySum(core::clsCPuri &Entity, const QString &ProviderNo);
    // Sets BackQty to what the note BackNo returns after stock-in of the purchase order and
    // item (0 when nothing). 0 in every case.
    qint16 getAllPurOutNoQtySum(core::clsWPurOuti &Entity);
    // The two sums above as a save decides on them inside its transaction: read current, with
    // the order's lines of the item (and the note's lines) locked to its end. Throw on an error.
    double receivedNow(double purNo, const QString &itemNo, const QString &providerNo);
    double returnedNow(double backNo, double purNo, const QString &itemNo);
    // Whether any return note gives goods back against purchase order PurNo, as a change of a
    // stock-in decides on it inside its transaction: a locking read. Throws on an error.
    bool returnedAgainstNow(double PurNo);
    // Takes qty off the received quantities of the purchase order's lines of the item, newest
    // batch first and each line at most to 0; a negative qty is added whole to the newest
    // batch's line. What is left over is dropped. No and PurQty end as the last line changed.
    // All or nothing: 1 done, 0 the order has no line of the item, 2 error.
    qint16 UpdateCPuriSendQty(core::clsCPuri &Entity, double qty);

private:
    // The adjustment of UpdateCPuriSendQty, inside the caller's transaction; throws DbError.
    qint16 adjustReceived(core::clsCPuri &Entity, double qty);
};

} // namespace stockstore
