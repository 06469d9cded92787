#pragma once

#include "DayNumberedStore.h"
#include "records/core/PurchSupplierRecords.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The purchase-return note headers T_WPurOuth, numbered by day through the counter rows
// "T_WPurOuth" of T_SItemNo. The month tree shows a user with supplier rights only the notes
// of his suppliers.
class clsDataWPurOuth : public DayNumberedStore {
public:
    clsDataWPurOuth();

    // Fills the note BackNo names (not its making time): 1 found, 0 none or error.
    qint16 QueryRecord(core::clsWPurOuth &Entity);
    // The same, read locking inside the caller's transaction.
    qint16 QueryRecordForUpdate(core::clsWPurOuth &Entity);
    // Sets the supplier's FullName: 1 found, 0 none, 2 error.
    qint16 QueryProvidName(core::clsCProvider &Entity);
    // Fills the proposal for the next note number. Always empty.
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh);
    // Appends the twelve newest months with notes the user may see, newest first, each as its
    // first day in BackDate; 0 always.
    qint16 QueryMonthDate(QList<core::clsWPurOuth> &objColl, const QString &UserId);
    // Appends number, date and supplier of the notes of the month "yyyy-mm" the user may see;
    // 0 always.
    qint16 QueryUpNo(QList<core::clsWPurOuth> &objColl, const QString &StrDate,
                     const QString &UserId);
    // 1 added, 0 the number exists (nothing written), 2 error. The counter is the caller's to
    // advance.
    qint16 AddRecord(core::clsWPurOuth &Entity);
    // Deletes the header (not its lines) and gives its number back to its day's counter row:
    // 1 deleted, 0 none or error.
    qint16 DeleteRecord(core::clsWPurOuth &Entity);
    // Rewrites the note but its number, return date and making time: 1 done, 0 no such note,
    // 2 error.
    qint16 UpdateRecord(core::clsWPurOuth &Entity);

private:
    // The notes the user may see. Throws DbError.
    qe::db::Statement visibleNotes(const QString &UserId);
    qint16 readNote(core::clsWPurOuth &Entity, const QString &locking);
};

} // namespace stockstore
