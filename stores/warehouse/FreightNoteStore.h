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

    // The day rows of the notes, under the counter name the window passes.
    qe::db::NumberedTable notesCounted(const QString &counterName) const;
    // The highest note number of the date; a date without notes is an error. Throws DbError.
    double highestNumberOn(qe::OleDate day);
    // Sets the note's charge line to the freight (charge above 0, deduction below), or removes
    // it at 0; a line the posting has not made yet stays unmade. Throws DbError.
    void keepFreightLine(double number, double freight, const QString &currency);
    // Deletes the note and its charge line; with repairCounter, the day rows fall back to the
    // date's highest remaining note: true when the date has none left. Throws DbError.
    bool deleteWithFreightLine(double number, qe::OleDate day, bool repairCounter,
                               const QString &counterName);
    // The months (YYYYMM, newest first, at most twelve) and the notes of one month that the
    // user may see, each row handed on. Throw DbError.
    void readMonths(const QString &userId, const std::function<void(double)> &month);
    qe::db::Statement notesOfMonth(const QString &month, const QString &userId);

private:
    QString freightLine(double number) const;

    QString m_table;
    QString m_numberColumn;
    QString m_dateColumn;
    QString m_freightPrefix;
};

} // namespace stockstore
