#pragma once

#include "FreightNoteStore.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The shipping-note headers T_WOuth, numbered by note date through the day rows of T_SItemNo
// that the window names. A note's freight charge sits on the customer's receivables statement
// as the other-charge line "O" followed by the note number: the line posting makes it, this
// store keeps it in step with the header and removes it with the header. The month tree shows
// a user with customer rights only the notes of his customers.
class clsDataWOuth : public FreightNoteStore {
public:
    clsDataWOuth();
    // Appends every note: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWOuth> &collitem);
    // Fills the newest note: 1 found, 0 none or error.
    qint16 QueryMaxItem(core::clsWOuth &maxitem);
    // Fills the note OutNo names: 1 found, 0 none or error.
    qint16 QueryItemByOutNo(core::clsWOuth &Entity);
    // Sets OutNo to the highest note number of the date (0 when none): 1 when not 0, else 0.
    qint16 QueryOutNo(core::clsWOuth &Entity, qe::OleDate Outdate);
    // The server's date and time; the date value 2 after an error.
    qe::OleDate QueryDateTime();
    // Adds the note and books its number in the day row of its date (Istatus not 0: the
    // window found that row): 1 added, 2 the number exists or error.
    qint16 AddRecord(core::clsWOuth &Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the note whose number is OutNo but its date and making user and time, and sets
    // its freight charge line to the new freight (removes it at 0): 1 done, 0 error.
    qint16 UpdateRecord(core::clsWOuth &Entity, const QString &OutNo);
    // Sets OutNo to the highest note number of the date: 1, 0 error (also for a date without
    // notes, OutNo unchanged).
    qint16 QueryMaxItemDelete(core::clsWOuth &maxitemdelete, qe::OleDate currentdate);
    // Deletes the header (not its lines) and its freight charge line; DeleteStatus 1 (the day's
    // highest note) sets the day row back: 2 when the date has no note left, else 1; 0 error.
    qint16 DeleteRecord(core::clsWOuth &Entity, qint16 DeleteStatus, const QString &strTableName);
    // Appends the twelve newest months with notes the user may see, newest first, each as
    // YYYYMM in OutNo: 1, 0 error.
    QVariant QueryLasted12month(QList<core::clsWOuth> &objcollMonth, const QString &UserId);
    // Appends the notes of the month YYYYMM the user may see: 1 some, 0 none or error.
    qint16 QueryMonthItem(QList<core::clsWOuth> &objcollMonthItem, const QString &OutMonth,
                          const QString &UserId);
    // Fills number, date, customer, maker, address, delivery mode and statement of the note:
    // 1 found, 0 none, 2 error.
    qint16 QueryByOutNo(core::clsWOuth &Entity);
    // Whether the customer has the note: 1 yes, 0 no, 2 error.
    qint16 CheckByOutNo(core::clsWOuth &Entity);
};

} // namespace stockstore
