#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"

namespace stockstore {

// The base of the line stores whose postings land on the customer's receivables statements
// (shipping and sales-return lines): one statement per customer and statement date, numbered
// YYYYMMDD and a sequence of that date, with the note's freight as a charge line.
class CustomerStatementStore : public qe::db::Store {
public:
    // The number of the customer's statement of AccDate into Accno: 1 found, 0 none (Accno
    // untouched), 2 error.
    qint16 QueryItem(core::clsFShouldReceiveh &Entity);
    // The highest statement number of AccDate, of any customer, into Accno (0 when none):
    // 1 done, 2 error.
    qint16 GetMaxAccoNo(core::clsFShouldReceiveh &Entity);

protected:
    // Where a note's freight charge stands: its header table and number column, and the letter
    // that names its charge line on the statement ("O" shipping, "B" sales return).
    struct FreightSource {
        QString table;
        QString numberColumn;
        QString prefix;
    };

    // A note kind's lines on the statements: the line table and its note-number column
    // (T_FShouldReceivei and F_OutNo for shipments, T_FShouldReceives and F_OutbkNo for sales
    // returns).
    struct StatementLines {
        QString table;
        QString noteColumn;
    };

    // The error trap of a posting, its message followed by the step the posting had reached.
    static qe::db::Trap stepTrap(const QString &step);
    // The error trap of a line's reversal (DeleteRecord): the error's own text under the error
    // icon.
    static qe::db::Trap reversalTrap();
    // The two steps of a line edit, inside the edit's transaction: the stored line taken back
    // (reverse), then the edited line posted (post, which keeps its current step in step). An
    // error in either is told as its own operation tells it, the reversal's as the line's
    // delete (reversalTrap), the posting's as the line's add (stepTrap) followed by what
    // toldRepost tells of the add's answer to an error, postErrorCode ("添加子表失败" where
    // that is 0); it ends the edit, whose own trap tells only the errors of its own reads.
    // Answers what post answers.
    static qint16 reverseThenPost(const std::function<void()> &reverse,
                                  const std::function<qint16(QString &step)> &post,
                                  qint16 postErrorCode);
    // The answer of a line edit from its re-posting: 1 posted; 0 (the line was refused, so
    // nothing of the edit stays) tells "添加子表失败" and answers the edit's errorCode; 3 (no
    // order line or price) and 4 (more than owed, told with overMessage) tell why and answer
    // the same.
    static qint16 toldRepost(qint16 posted, const QString &overMessage, qint16 errorCode);

    // The day a note was numbered: the first eight digits of its number.
    static qe::OleDate dayOfNote(double number);
    // The due date: base plus days, plus months; the next month when the pay day of that
    // month has passed; the pay day (1 when 0) as the day, lowered until the date is valid.
    // A pay day below 0 throws DbError: no day of the month is that day.
    static qe::OleDate dueDate(qe::OleDate base, int months, int days, int payDay);
    // The statement date of a note under its sales order's terms: terms selects F_PayMonth
    // and F_PayDay of the sales order header, payDay F_PayDay of the customer's settlement
    // row. A missing header or settlement row is told and counts as 0; without terms the base
    // date is the statement date. After an error: the trap's message and onError.
    qe::OleDate statementDate(qe::OleDate base, const qe::db::Statement &terms,
                              const qe::db::Statement &payDay, const qe::db::Trap &trap,
                              qe::OleDate onError);
    // The number of the customer's statement of the date; 0 when the customer has none. Read
    // as it stands now and locked to the end of the caller's transaction. Throws DbError.
    double statementOf(qe::OleDate accDate, const QString &custNo);
    // The statement where the note's line of the order key stands (of that customer, when one
    // is given), locked to the end of the caller's transaction; 0 when it stands on none. A
    // line is taken back from, and a further line of the same key joins, the statement it was
    // posted on, whatever date the payment terms give today. Throws DbError.
    double statementHolding(const StatementLines &lines, double noteNumber, double key,
                            const QString &custNo = {});
    // The customer's statement of the date, opened with the date's next number when the
    // customer has none yet. The day's statements are locked first, so two postings of a day
    // never open the same number nor two statements for one customer; the key on customer and
    // date holds that too. step takes the text of the header write before it is written.
    // Throws DbError.
    double openStatement(qe::OleDate accDate, const QString &custNo, QString &step);
    // Puts the note's freight on the statement as its charge line, or rewrites the note's
    // charge line where it already stands (on whichever statement), so a note is charged its
    // freight once; a note without freight leaves the statements alone. Its errors are its
    // own: told as the length message or the error's own text, with no step of the posting,
    // and passed on, so the posting ends (it runs inside the posting's transaction).
    void putFreightCharge(const FreightSource &source, double noteNumber, double accNo);

private:
    // The charge line's reads and writes; throws DbError.
    void writeFreightCharge(const FreightSource &source, double noteNumber, double accNo);
};

} // namespace stockstore
