#pragma once

#include "platform/db/DocumentNumbers.h"

#include <functional>

namespace prodstore {

// The base of the production header stores whose notes are numbered from the day row of the
// note date in T_SItemNo, under the counter name the window passes (requisitions, repair
// notes): the add books the note's number in that row, deleting the day's highest note sets
// the row back, and the window's tree reads the newest months and the notes of a month.
class DatedNoteStore : public qe::db::NumberedStore {
protected:
    DatedNoteStore(QString table, QString numberColumn, QString dateColumn);

    // Adds the note unless its number exists and books the number in the day row of its date:
    // with Istatus not 0 the row named strTableName takes the number, with Istatus 0 the row
    // is made under that name without its blanks. 1 added; 0 the number exists, also when
    // another workstation saved it meanwhile (nothing written); 2 error.
    qint16 addNote(const qe::db::Statement &insert, double number, qe::OleDate day,
                   const QString &strTableName, qint16 Istatus);
    // Deletes the note; when it held its day's highest number, the day rows strTableName of
    // the date follow the highest number left that day, or go. 1 done, also when no note
    // matched; 2 error.
    qint16 deleteNote(double number, qe::OleDate day, const QString &strTableName);
    // Appends the twelve newest months with notes, newest first, each a record holding
    // yyyymm as its number: the Integer 1 when some, empty when none, the Integer 2 on error.
    template <class R> QVariant appendNewestMonths(QList<R> &months, double R::*number)
    {
        return newestMonths([&](double month) {
            R key;
            key.*number = month;
            months.append(key);
        });
    }
    // Appends the numbers of the notes of a month yyyymm: 1 some; 0 none; 2 error.
    template <class R> qint16 appendNotesOfMonth(QList<R> &notes, double month, double R::*number)
    {
        return readList<R>(notesOfMonth(month), notes, [&](const qe::db::Row &row, R &e) {
            e.*number = row.number(m_numberColumn);
        });
    }

    // The condition selecting the note of a number.
    qe::db::Statement numbered(double number) const;
    // The note of a number.
    qe::db::Statement noteNumbered(double number) const;
    // The note with the highest number.
    qe::db::Statement latestNote() const;

private:
    QVariant newestMonths(const std::function<void(double)> &append);
    qe::db::Statement notesOfMonth(double month) const;
    qe::db::NumberedTable counted(const QString &counterName) const;

    QString m_table;
    QString m_numberColumn;
    QString m_dateColumn;
};

} // namespace prodstore
