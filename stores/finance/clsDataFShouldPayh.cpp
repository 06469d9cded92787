/*
 * Finds, numbers and updates the payables statement headers in T_FShouldPayh. Two kinds of search
 * serve the numbering: by the date columns, and by the first eight digits of the statement number,
 * for which dayText prepares the text to compare. The lists for a user are limited by
 * selectWithinDataRights before they are sorted. Most methods answer 2 for an error, but AddRecord
 * answers 0 for it and 2 for a number already in use.
 */
#include "clsDataFShouldPayh.h"

#include "platform/db/DocumentNumbers.h"

namespace finstore {

using core::clsFShouldPayh;
using qe::OleDate;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString statements = QStringLiteral("T_FShouldPayh");

Statement byNumber(double accNo)
{
    return {QStringLiteral("F_AccNo = ?"), {exactNumber(accNo)}};
}

// The eight day digits of a statement number as the windows pass them, compared with the
// date part of the stored numbers.
QString dayText(double day)
{
    // Given a double, QString::number would print six significant digits by default and turn an
    // eight-digit day into exponent form, which matches no stored number; hence the conversion
    // first.
    return QString::number(exactNumber(day));
}

} // namespace

qint16 clsDataFShouldPayh::UpdateCurrencyID(clsFShouldPayh &entity)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        // The update below does not report whether it met a row, so without this look-up a missing
        // statement would answer 1.
        if (!exec({QStringLiteral("select 1 from T_FShouldPayh where F_AccNo = ?"),
                   {exactNumber(entity.Accno)}})
                 .next())
            return 0;
        // If several currencies are marked national, the one with the lowest F_CurrencyID is
        // taken.
        Cursor national = exec({QStringLiteral("select F_CurrencyID from T_SCurrency "
                                               "where F_CurrencyWhetherNational = 1 "
                                               "order by F_CurrencyID limit 1")});
        // Leaving before the update keeps the statement's present currency.
        if (!national.next())
            return 0;
        exec({QStringLiteral("update T_FShouldPayh set F_CurrencyID = ? where F_AccNo = ?"),
              {Row(national).text(u"F_CurrencyID"), exactNumber(entity.Accno)}});
        return 1;
    });
}

qint16 clsDataFShouldPayh::AddRecord(clsFShouldPayh &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_FShouldPayh where F_AccNo = ?"),
                       {exactNumber(entity.Accno)}},
                      insertOf(statements, entity));
}

qint16 clsDataFShouldPayh::QueryMaxAccNo(const OleDate &mydate, double &dblMaxAccNo)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // An aggregate without grouping returns one row even for a day without statements, with
        // null in it. Emptiness therefore shows in the isNull test, not in next(). The throw comes
        // before dblMaxAccNo is assigned, and trapped turns it into 2. The alias gives the column
        // the name under which it is read below.
        Cursor q = exec({QStringLiteral("select max(F_AccNo) as `max(F_AccNo)` "
                                        "from T_FShouldPayh where F_AccDate = ?"),
                         {qe::kinds::dateToDb(mydate)}});
        qint16 found = 0;
        while (q.next()) {
            // A day without statements has no highest number; the windows ask only after
            // QueryDate found one.
            if (Row(q).isNull(u"max(F_AccNo)"))
                throw qe::db::DbError::invalidUseOfNull();
            dblMaxAccNo = Row(q).number(u"max(F_AccNo)");
            found = 1;
        }
        return found;
    });
}

qint16 clsDataFShouldPayh::QueryDate(const OleDate &mydate)
{
    // Only the existence of a row matters, so one row is enough and the reader takes nothing from
    // it.
    return readRecord({QStringLiteral("select 1 from T_FShouldPayh where F_AccDate = ? limit 1"),
                       {qe::kinds::dateToDb(mydate)}},
                      [](const Row &) {});
}

qint16 clsDataFShouldPayh::QueryForInStock(clsFShouldPayh &entity)
{
    // Pay date and supplier are search values here; Accno is the one field written back.
    return readRecord({QStringLiteral("select F_AccNo from T_FShouldPayh "
                                      "where F_PayDate = ? and F_ProviderNo = ? "
                                      "order by F_AccNo"),
                       {qe::kinds::dateToDb(entity.PayDate), entity.ProviderNo}},
                      [&](const Row &row) { row.fill(entity, {"Accno"}); });
}

qint16 clsDataFShouldPayh::QueryAccNoYes(clsFShouldPayh &entity)
{
    // Accno is both input and output: eight day digits go in, the full number comes out. With the
    // sequence 003 appended the number has eleven digits, and Left cuts it back to eight for the
    // comparison. A second call with the same record would compare all eleven digits and find
    // nothing, so Accno must be set to the day again first.
    return readRecord({QStringLiteral("select F_AccNo from T_FShouldPayh "
                                      "where Left(Cast(F_AccNo as char), 8) = ? "
                                      "and F_ProviderNo = ? order by F_AccNo"),
                       {dayText(entity.Accno), entity.ProviderNo}},
                      [&](const Row &row) { row.fill(entity, {"Accno"}); });
}

qint16 clsDataFShouldPayh::QueryMaxAccNoInPayh(clsFShouldPayh &entity)
{
    // Without the having clause, max would return a row holding null for a day with no statements,
    // and that row would count as found. With it no row comes back and the answer is 0.
    return readRecord({QStringLiteral("select max(F_AccNo) as F_AccNo from T_FShouldPayh "
                                      "where Left(Cast(F_AccNo as char), 8) = ? "
                                      "having count(*) > 0"),
                       {dayText(entity.Accno)}},
                      [&](const Row &row) { row.fill(entity, {"Accno"}); });
}

qint16 clsDataFShouldPayh::QueryAll(QList<clsFShouldPayh> &objColl, const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Built inside the trap, so an error raised while the rights are worked out also answers
        // 2. The resulting select becomes the derived table s, and its parameters must travel with
        // its text.
        const Statement visible = selectWithinDataRights(QStringLiteral("S"), statements,
                                                         QStringLiteral("F_ProviderNo"), UserId);
        return readList<clsFShouldPayh>(
            {QStringLiteral("select s.F_ProviderNo, s.F_AccNo from (%1) s "
                            "order by s.F_ProviderNo, s.F_AccNo")
                 .arg(visible.sql),
             visible.params},
            objColl, [](const Row &row, clsFShouldPayh &h) {
                row.fill(h, {"Accno", "ProviderNo"});
            });
    });
}

qint16 clsDataFShouldPayh::QueryAllCustNo(QList<clsFShouldPayh> &objColl, const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const Statement visible = selectWithinDataRights(QStringLiteral("S"), statements,
                                                         QStringLiteral("F_ProviderNo"), UserId);
        // A supplier with three visible statements appears once. Only ProviderNo is filled in the
        // appended records.
        return readList<clsFShouldPayh>(
            {QStringLiteral("select distinct s.F_ProviderNo from (%1) s "
                            "order by s.F_ProviderNo desc")
                 .arg(visible.sql),
             visible.params},
            objColl, [](const Row &row, clsFShouldPayh &h) { row.fill(h, {"ProviderNo"}); });
    });
}

qint16 clsDataFShouldPayh::QueryRecord(clsFShouldPayh &entity)
{
    const Statement where = byNumber(entity.Accno);
    return readRecord(
        {QStringLiteral("select * from T_FShouldPayh where ") + where.sql, where.params},
        [&](const Row &row) { row.fill(entity); });
}

qint16 clsDataFShouldPayh::QueryCurrencyExchangeRate(core::clsSCurrency &entity)
{
    return readRecord({QStringLiteral("select F_CurrencyName, F_CurrencyExchangeRate "
                                      "from T_SCurrency where F_CurrencyName = ? "
                                      "order by F_CurrencyID"),
                       {entity.CurrencyName}},
                      [&](const Row &row) {
                          row.fill(entity, {"CurrencyName", "CurrencyExchangeRate"});
                      });
}

qint16 clsDataFShouldPayh::UpdateAllCurrencyRecord(clsFShouldPayh &entity)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        exec({QStringLiteral("update T_FShouldPayh set F_CurrencyID = ? where F_AccNo = ?"),
              {entity.CurrencyID, exactNumber(entity.Accno)}});
        return 0;
    });
}

qint16 clsDataFShouldPayh::UpdateRecord(clsFShouldPayh &entity)
{
    // Only the four listed columns are written, so supplier, dates and currency keep their stored
    // values whatever the record holds. Accno merely selects the row.
    return cursorUpdateTested(updateOf(statements, entity,
                                       {"SumPrice", "MustPay", "PayOK", "Remark"},
                                       byNumber(entity.Accno)),
                              0, 2);
}

} // namespace finstore
