#pragma once

#include "FreightNoteStore.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The sales-return note headers T_WOutBackh, numbered by return date through the day rows of
// T_SItemNo that the window names. A note's freight charge sits on the customer's receivables
// statement as the other-charge line "B" followed by the note number: the line posting makes
// it, this store keeps it in step with the header and removes it with the header. The month
// tree shows a user with customer rights only the notes of his customers.
class clsDataWOutBackh : public FreightNoteStore {
public:
    clsDataWOutBackh();
    // Fills the newest note: 1 found, 0 none or error.
    qint16 QueryMaxItem(core::clsWOutBackh &maxitem);
    // Sets Outbkno to the highest note number of the date (0 when none): 1 when not 0, else 0.
    qint16 QueryOutbkno(core::clsWOutBackh &Entity, qe::OleDate Outbkdate);
    // The server's date and time; the empty date after an error.
    qe::OleDate QueryDateTime();
    // Adds the note, made now, and books its number in the day row of its date (Istatus not
    // 0: the window found that row): 1 added, 0 the number exists or error.
    qint16 AddRecord(core::clsWOutBackh &Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the note whose number is OutBkno but its making time, and sets the freight
    // charge line of the record's number to the new freight (removes it at 0), also when no
    // header had that number: 1 rewritten, 0 no such note or error.
    qint16 UpdateRecord(core::clsWOutBackh &Entity, const QString &OutBkno);
    // Sets Outbkno to the highest note number of the date: 1, 0 error (also for a date without
    // notes, Outbkno unchanged).
    qint16 QueryMaxItemDelete(core::clsWOutBackh &maxitemdelete, qe::OleDate currentdate);
    // Deletes the header (not its lines) and its freight charge line; DeleteStatus 1 (the day's
    // highest note) sets the day row back: 2 when the date has no note left, else 1; 0 error.
    qint16 DeleteRecord(core::clsWOutBackh &Entity, qint16 DeleteStatus,
                        const QString &strTableName);
    // Appends the twelve newest months with notes the user may see, newest first, each as
    // YYYYMM in Outbkno: 1, 0 error.
    QVariant QueryLasted12month(QList<core::clsWOutBackh> &objcollMonth, const QString &UserId);
    // Appends the notes of the month YYYYMM the user may see: 1 some, 0 none or error.
    qint16 QueryMonthItem(QList<core::clsWOutBackh> &objcollMonthItem, const QString &OutMonth,
                          const QString &UserId);
    // Fills the note Outbkno names: 1 found, 0 none, 2 error.
    qint16 GetItem(core::clsWOutBackh &Entity);
};

} // namespace stockstore
