#pragma once

#include "platform/db/DocumentNumbers.h"

#include <functional>

namespace stockstore {

// The note headers whose freight charge sits on the customer's receivables statement
// (shipping and sales-return notes): numbered by note date through the day rows of T_SItemNo
// that the window names, the charge line named by a letter and the note number, the month
// tree limited by the user's customer rights. What they share lives here; each header store
// keeps its own codes, messages and traps.
class FreightNoteStore : public qe::db::NumberedStore {
protected:
    // The header table, its number and date columns, and the letter of the charge line.
    FreightNoteStore(QString table, QString numberColumn, QString dateColumn,
                     QString freightPrefix);

    // The day rows of the notes, under the counter name the window passes. A note is added
    // through datedAdd on them (Istatus not 0: the window found the day row).
    qe::db::NumberedTable notesCounted(const QString &counterName) const;
    // The note of a number, and the note with the highest number.
    qe::db::Statement noteNumbered(double number) const;
    qe::db::Statement newestNote() const;
    // Sets number to the date's highest note number in the day rows (0 when none): 1 when not
    // 0, else 0; 0 after an error, also when the highest is the date's 999th number (the
    // next note would have none), number then left as it was.
    qint16 proposeNumber(double &number, qe::OleDate day);
    // Sets number to the highest note number of the date: 1; 0 after an error, also for a date
    // without notes (number unchanged).
    qint16 readHighestNumber(double &number, qe::OleDate day);
    // The server's date and time; whenFailed after an error.
    qe::OleDate serverTime(qe::OleDate whenFailed);
    // Sets the note's charge line to the freight (charge above 0, deduction below), or removes
    // it at 0; a line the posting has not made yet stays unmade. Throws DbError.
    void keepFreightLine(double number, double freight, const QString &currency);
    // Deletes the note and its charge line; deleteStatus 1 (the day's highest note) sets the
    // day rows back: 2 when the date has no note left, else 1; 0 after an error.
    qint16 deleteNote(double number, qe::OleDate day, qint16 deleteStatus,
                      const QString &counterName, const qe::db::Trap &trap);
    // Appends the twelve newest months with notes the user may see, newest first, each a
    // record holding YYYYMM as its number: 1, 0 after an error.
    template <class R>
    QVariant appendMonths(QList<R> &months, const QString &userId, double R::*number)
    {
        return QVariant(trapped(qe::db::Trap::stop(), 0, [&]() -> qint16 {
            readMonths(userId, [&](double month) {
                R e;
                e.*number = month;
                months.append(e);
            });
            return 1;
        }));
    }
    // Appends the notes of the month YYYYMM the user may see: 1 some, 0 none or error.
    template <class R>
    qint16 appendNotesOfMonth(QList<R> &notes, const QString &month, const QString &userId,
                              const std::function<void(const qe::db::Row &, R &)> &copy)
    {
        return trapped(qe::db::Trap::stop(), 0, [&]() -> qint16 {
            return readList<R>(notesOfMonth(month, userId), notes, copy, 0, qe::db::Trap::stop());
        });
    }

private:
    // The months (YYYYMM, newest first, at most twelve) and the notes of one month that the
    // user may see. Throw DbError.
    void readMonths(const QString &userId, const std::function<void(double)> &month);
    qe::db::Statement notesOfMonth(const QString &month, const QString &userId);
    QString freightLine(double number) const;

    QString m_table;
    QString m_numberColumn;
    QString m_dateColumn;
    QString m_freightPrefix;
};

} // namespace stockstore
