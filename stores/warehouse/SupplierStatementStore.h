#pragma once

#include "platform/db/Store.h"

#include <QDate>

namespace stockstore {

// The supplier's payables statements as the warehouse notes file into them: one statement per
// supplier and pay date (T_FShouldPayh), numbered YYYYMMDD and a sequence of that date, with a
// note's freight as a charge line named by the note (T_FShouldPayv). Stock-in and purchase
// returns stand on it; its steps run inside the caller's transaction and throw on an error.
class SupplierStatementStore : public qe::db::Store {
public:
    // The pay date of a note of noteDate under the order's or supplier's terms and the
    // supplier's pay day of the month: the next month when that day has passed. Pay months
    // that reach back before January throw, and so does a note date that is no date.
    static QDate payDate(const QDate &noteDate, int payDays, int supplierPayDay, int payMonths);
    // The statement of the supplier and pay date, opened when there is none; a statement a
    // return note opens is made on the note's date (tableTime), one a stock-in opens on none.
    double statementOf(const QString &supplier, const QDate &payDay, const QDate &tableTime = {});
    // The charge line of that name on statement accNo: replaced when it exists, removed when
    // the amount is 0; a positive amount is a charge (sort 1), a negative one a deduction (2).
    // The line of that name goes from every other statement, so a note's freight is charged
    // once, also when its pay date moved.
    void fileCharge(double accNo, const QString &name, double amount, const QString &currency);
    // Removes the charge line of that name from every statement.
    void dropCharge(const QString &name);
    // Removes the return lines of return note backNo from the supplier's statements, wherever
    // they stand: a note's returns are taken back from the statements they were filed on, not
    // from the one the pay date computed today gives.
    void dropReturns(const QString &supplier, double backNo);
    // Removes the return line of note backNo, order orderNo and the item from the supplier's
    // statements, wherever it stands there; the statement it stood on, 0 when there was none.
    // Another supplier's line of the same numbers belongs to another kind of return note.
    double dropReturnLine(const QString &supplier, double backNo, double orderNo,
                          const QString &itemNo);

private:
    // The statement of the first line removed, 0 when none was.
    double dropReturnsWhere(const qe::db::Statement &lines);
};

} // namespace stockstore
