/*
 * Finds, lists and updates receivable statement headers, mostly by handing one statement to a
 * Store helper. Dates go through dateToDb and statement numbers through exactNumber before they
 * are bound. The two listings start from the same select limited to the user's data rights.
 * Setting the national currency takes three steps, and its error message tells which of them
 * failed.
 */
#include "clsDataFShouldReceiveh.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using core::clsFShouldReceiveh;
using qe::db::Cursor;
using qe::db::DbError;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;

namespace {

const QString statements = QStringLiteral("T_FShouldReceiveh");

// The error trap whose message, unless a value was too long, ends with the mark of the step
// the operation had reached.
Trap stepTrap(const QString &step)
{
    // The step is captured by reference, so the message shows its value at the moment of failure,
    // not the empty text it had when the trap was built. The caller's string must therefore
    // outlive the trap.
    return Trap::telling([&step](const DbError &e) {
        qe::db::report(Trap::error(), DbError(e.number(), e.text() + step));
    });
}

} // namespace

qint16 clsDataFShouldReceiveh::QueryItem(clsFShouldReceiveh &entity)
{
    return readRecord({QStringLiteral("select F_AccNo from T_FShouldReceiveh "
                                      "where F_AccDate = ? and F_CustNo = ?"),
                       {dateToDb(entity.AccDate), entity.CustNo}},
                      [&](const Row &row) { entity.Accno = row.number(u"F_AccNo"); });
}

qint16 clsDataFShouldReceiveh::GetMaxAccoNo(clsFShouldReceiveh &entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // An aggregate without grouping returns one row even when nothing matches. For a date
        // without statements the 0 thus comes from reading a null maximum, not from the branch for
        // a missing row.
        Cursor q = exec({QStringLiteral("select max(F_AccNo) as m from T_FShouldReceiveh "
                                        "where F_AccDate = ?"),
                         {dateToDb(entity.AccDate)}});
        // Only a look-up: the posting that would open the date's thousandth statement refuses it.
        entity.Accno = q.next() ? Row(q).number(u"m") : 0;
        return 1;
    });
}

qint16 clsDataFShouldReceiveh::UpdateCurrencyID(clsFShouldReceiveh &entity)
{
    // Only the statement the window works on takes the national currency: the others keep
    // the currency they were settled in.
    QString step;
    return trapped(stepTrap(step), 2, [&]() -> qint16 {
        // Should the body be entered again, a mark left by an earlier pass would name the wrong
        // step.
        step.clear();
        const qint64 accNo = exactNumber(entity.Accno);
        // This test has to come first: the update below does not look at how many rows it matched,
        // so a missing statement would otherwise answer 1.
        if (!exec({QStringLiteral("select 1 from T_FShouldReceiveh where F_AccNo = ?"), {accNo}})
                 .next())
            return 0;
        step = QStringLiteral("2");
        // If several currencies carry the national flag, the ordering makes the first ID win every
        // time.
        Cursor national =
            exec({QStringLiteral("select F_CurrencyID from T_SCurrency "
                                 "where F_CurrencyWhetherNational = 1 order by F_CurrencyID")});
        if (!national.next())
            return 0;
        const QString currency = Row(national).text(u"F_CurrencyID");
        step = QStringLiteral("3");
        exec({QStringLiteral("update T_FShouldReceiveh set F_CurrencyID = ? where F_AccNo = ?"),
              {currency, accNo}});
        return 1;
    });
}

qint16 clsDataFShouldReceiveh::QueryAll(QList<clsFShouldReceiveh> &objColl, const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // The limited select becomes the derived table h below. The outer query adds no
        // placeholders, so the parameters of the inner one are passed on unchanged.
        const Statement visible = selectWithinDataRights(QStringLiteral("C"), statements,
                                                         QStringLiteral("F_CustNo"), UserId);
        return readList<clsFShouldReceiveh>(
            {QStringLiteral("select h.F_CustNo, h.F_AccNo from (%1) h").arg(visible.sql),
             visible.params},
            objColl, [](const Row &row, clsFShouldReceiveh &r) {
                row.fill(r, {"CustNo", "Accno"});
            });
    });
}

qint16 clsDataFShouldReceiveh::QueryAllCustNo(QList<clsFShouldReceiveh> &objColl,
                                              const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(QStringLiteral("C"), statements,
                                                         QStringLiteral("F_CustNo"), UserId);
        // Only CustNo is filled from the row; these records carry no statement number to work
        // with.
        return readList<clsFShouldReceiveh>(
            {QStringLiteral("select distinct h.F_CustNo from (%1) h order by h.F_CustNo desc")
                 .arg(visible.sql),
             visible.params},
            objColl, [](const Row &row, clsFShouldReceiveh &r) { row.fill(r, {"CustNo"}); });
    });
}

qint16 clsDataFShouldReceiveh::QueryRecord(clsFShouldReceiveh &entity)
{
    return readRecord({QStringLiteral("select * from T_FShouldReceiveh where F_AccNo = ?"),
                       {exactNumber(entity.Accno)}},
                      [&](const Row &row) { row.fill(entity); });
}

qint16 clsDataFShouldReceiveh::QueryCurrencyExchangeRate(core::clsSCurrency &entity)
{
    return readRecord({QStringLiteral("select F_CurrencyName, F_CurrencyExchangeRate "
                                      "from T_SCurrency where F_CurrencyName = ?"),
                       {entity.CurrencyName}},
                      [&](const Row &row) {
                          row.fill(entity, {"CurrencyName", "CurrencyExchangeRate"});
                      });
}

qint16 clsDataFShouldReceiveh::UpdateRecord(clsFShouldReceiveh &entity)
{
    // Only the four named properties are written. Customer, date and currency in the record are
    // ignored, so a change to them is not saved here.
    return cursorUpdateTested(
        updateOf(statements, entity, {"SumPrice", "MustPay", "PayOK", "Remark"},
                 {QStringLiteral("F_AccNo = ?"), {exactNumber(entity.Accno)}}),
        0, 2);
}

} // namespace finstore
