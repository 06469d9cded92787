#pragma once

#include "Store.h"

#include <functional>
#include <optional>

// Document numbers: eleven digits, the document's day as YYYYMMDD followed by the day's
// sequence 001, 002 ... The counter table T_SItemNo keeps one day row per document table and
// day (F_TableName, F_No, F_FnDate, in that column order): the last number handed out that
// day. Numbers travel as doubles and are bound and compared as the exact integers they are.
namespace qe::db {

// A numbered document table and where its day rows are.
struct NumberedTable {
    QString counterName;     // F_TableName of its day rows (compared without regard to case)
    QString table;           // the document table
    QString numberColumn;    // its number column
    QString dateColumn = {}; // date-keyed tables only: the document date that picks the day row
};

// A document number as the integer it is.
qint64 exactNumber(double number);
// The day of a document number under prefix keying: the first eight digits of its text.
QString dayOf(double number);

// A day numbers 999 documents at most: the number after its 999th would be the next day's.
// The refusal of the day's thousandth document, which the operation's trap tells.
DbError dayNumbersUsedUp();
// Throws dayNumbersUsedUp() when the number is the last of its day, so that no number of the
// day is left to follow it.
void requireNumberAfter(double number);
// Whether the number is one a day can have: a valid date as YYYYMMDD followed by 001-999.
bool isDayNumber(double number);
// Throws a refusal (DbError::NotADayNumber) when the number is no day's, as the proposal 0
// left after the day's 999th is.
void requireDayNumber(double number);

// The base of a store whose documents are numbered by day. Its helpers run on the store's
// connection and throw DbError; an operation calls them inside its trap. Two keyings:
// - prefix: the day row of day D is the row of the table whose F_No begins with D;
// - date: the day row of day D is the row of the table whose F_FnDate is D.
// "Today" is always the server's date.
class NumberedStore : public Store {
protected:
    // Prefix keying.
    // Whether a document of the table is numbered today.
    bool numberedToday(const NumberedTable &t);
    // The proposal for a new document, filled into a record of the day-row columns
    // (F_TableName, F_No, F_FnDate), which the window raises by one when documents are
    // numbered today: today's day row when it holds today's highest number; else (no document
    // today, no day row today, or a day row out of step with today's documents) the counter
    // name, YYYYMMDD001 and today. A proposal out of step may so be a stored number, which
    // the save renumbers. Throws dayNumbersUsedUp() when today's highest is the day's 999th.
    void todaysCounter(const NumberedTable &t, Record &dayRow);
    // The add of a numbered document: refuses a number no day can have (requireDayNumber,
    // nothing written), else the guarded add of the document keyed on its number (existsCode
    // when the number is stored, also when another workstation stored it meanwhile). Runs
    // under the trap: 1 added, existsCode, or errorCode.
    qint16 numberedAdd(const NumberedTable &t, double number, const Statement &insert,
                       qint16 errorCode = 0, const Trap &trap = Trap::error(),
                       qint16 existsCode = 2);
    // After a successful add: today's day row steps up by one, whatever number the add
    // stored, or is made at YYYYMMDD001 for the day's first advance; the row counts the day's
    // adds, so a row out of step with today's documents stays so (the save renumbers).
    // Changed under the row's lock, so adds advancing at once on several workstations each
    // count. Throws dayNumbersUsedUp() (changing nothing) when the day row would leave the
    // day's 999 numbers.
    void advanceCounter(const NumberedTable &t);
    // Deletes the document and gives its number back: when a day row holds the number, the
    // table's day rows of the number's day drop to the day's highest remaining number, or go
    // when the day has no document left. False when there is no such document (nothing
    // changed). One transaction with the day rows locked.
    bool deleteNumbered(const NumberedTable &t, double number);

    // Date keying.
    // The date's day row: its F_No into the record's number property, the record's other
    // properties untouched; false when the date has no day row. A day row without a number
    // is an error; one at the date's 999th number throws dayNumbersUsedUp().
    bool dayRowOn(const NumberedTable &t, OleDate day, Record &dayRow);
    // Adds the document and books its number in the date's day row, in one transaction.
    // dayRowFound tells whether the window found the day row when it numbered the document:
    // then the day row takes the number, also one lower than it held (a day row gone
    // meanwhile is not made again); else the day row is made with the number, or, when
    // another workstation made it meanwhile, takes it. The save numbers above the date's
    // highest stored document, so a day row left low only makes a later proposal re-taken.
    void addDated(const NumberedTable &t, const Statement &insert, double number, OleDate day,
                  bool dayRowFound);
    // The guarded add of a date-keyed document: refuses a number no day can have
    // (requireDayNumber, nothing written); existsCode when its number is stored, also when
    // another workstation stored it meanwhile; else addDated and 1. Runs under the trap. An
    // add without an "exists" answer of its own passes no existsCode: a number stored is then
    // an error told as DbError::numberTaken. The insert is made once the number is found free.
    qint16 datedAdd(const NumberedTable &t, const std::function<Statement()> &insert, double number,
                    OleDate day, bool dayRowFound, qint16 errorCode = 2,
                    const Trap &trap = Trap::error(), std::optional<qint16> existsCode = 0);
    qint16 datedAdd(const NumberedTable &t, const Statement &insert, double number, OleDate day,
                    bool dayRowFound, qint16 errorCode = 2, const Trap &trap = Trap::error(),
                    std::optional<qint16> existsCode = 0)
    {
        return datedAdd(
            t, [&] { return insert; }, number, day, dayRowFound, errorCode, trap, existsCode);
    }
    // The highest number among the documents of the date; 0 when it has none.
    double highestOn(const NumberedTable &t, OleDate day);
    // Deletes the document (a missing one deletes nothing); with repairCounter, the table's
    // day rows of the date then drop to the date's highest remaining number, or go when the
    // date has no document left, and only then the result is true. One transaction, which
    // also runs the statements given alongside (rows that go with the document).
    bool deleteDated(const NumberedTable &t, double number, OleDate day, bool repairCounter,
                     const QList<Statement> &alongside = {});
    // Deletes the document and, when it held the date's highest number, repairs the day rows
    // as deleteDated does; whether it held the highest is read with the day rows locked, so
    // deletes of the date's two highest at once leave the day rows at the highest remaining.
    // True when it held the highest.
    bool deleteDatedHighest(const NumberedTable &t, double number, OleDate day);

private:
    // Today's highest number of the table; null when none is numbered today.
    QVariant todaysHighest(const NumberedTable &t);
    static Statement highestOf(const NumberedTable &t, OleDate day);
    // The same, read as the rows are now and locked to the end of the transaction.
    static Statement lockedHighestOf(const NumberedTable &t, OleDate day);
    // The condition on the table's day rows of the date.
    static Statement datedDayRows(const NumberedTable &t, OleDate day);
    // Locks the day rows to the end of the transaction; their numbers as they are now.
    QList<qint64> lockDayRows(const Statement &dayRows);
    // Sets the day rows to the number the query gives, or removes them when it gives none
    // (then true).
    bool resetDayRows(const Statement &dayRows, const Statement &highest);
};

} // namespace qe::db
