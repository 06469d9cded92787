/*
 * Stores and lists the expense claim headers of t_ojwo. Single claims are added, rewritten,
 * deleted and read by TransId, while the month lists and the highest number of a day work on
 * F_Number, whose first six digits are the month. The month lists fill just the two numbers, so a
 * caller reads the full header afterwards with GetItemByTransId.
 */
#include "clsDataOjwo.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsOjwo;

namespace {

Statement claimIs(const clsOjwo &e)
{
    return {QStringLiteral("F_TransId = ?"), {qe::db::exactNumber(e.TransId)}};
}

QString monthText(double month)
{
    // The month is bound as text because it is compared with the result of left(): 202403 becomes
    // "202403".
    return QString::number(qe::db::exactNumber(month));
}

} // namespace

qint16 clsDataOjwo::AddRecord(clsOjwo &Entity, const QString &, qint16)
{
    // The look-up by TransId comes before the insert; a claim already there gives 0, an error 2.
    return guardedAdd({QStringLiteral("select 1 from t_ojwo where F_TransId = ?"),
                       {qe::db::exactNumber(Entity.TransId)}},
                      insertOf(QStringLiteral("t_ojwo"), Entity,
                               {"TransId", "Number", "Series", "RefDate", "DueDate", "TaxDate",
                                "Ref1", "Ref2", "Memo", "TransType", "BaseRef", "Indicator",
                                "ProJect", "AotoStorno", "AdjTran", "Tabler"}),
                      2, Trap::error(), 0);
}

qint16 clsDataOjwo::UpdateRecord(clsOjwo &Entity)
{
    // This field list is the one in AddRecord without Tabler, so a rewrite keeps the stored
    // tabler. A new field must be named in both lists to be saved by both.
    return cursorUpdateTested(
        updateOf(QStringLiteral("t_ojwo"), Entity,
                 {"TransId", "Number", "Series", "RefDate", "DueDate", "TaxDate", "Ref1", "Ref2",
                  "Memo", "TransType", "BaseRef", "Indicator", "ProJect", "AotoStorno", "AdjTran"},
                 claimIs(Entity)),
        0, 2);
}

qint16 clsDataOjwo::DeleteRecord(clsOjwo &Entity, const QString &)
{
    const Statement key = claimIs(Entity);
    return statementUpdate({QStringLiteral("delete from t_ojwo where ") + key.sql, key.params}, 2);
}

QVariant clsDataOjwo::QueryLasted12month(QList<clsOjwo> &objcollMonth)
{
    // The months come from the claims of all users; no user condition is applied here.
    const qint16 r = readList<clsOjwo>(
        {QStringLiteral("select distinct left(F_Number,6) as F_Month from t_ojwo "
                        "order by F_Month desc limit 0,12")},
        objcollMonth, [](const Row &row, clsOjwo &e) { e.Number = row.number(u"F_Month"); });
    // No months gives an empty value instead of the number 0, so callers must test for that before
    // converting.
    return r == 0 ? QVariant() : QVariant::fromValue(r);
}

qint16 clsDataOjwo::appendClaims(QList<clsOjwo> &claims, const Statement &select)
{
    return readList<clsOjwo>(select, claims, [](const Row &row, clsOjwo &e) {
        // Limited to the two columns that both selects return.
        row.fill(e, {"TransId", "Number"});
    });
}

qint16 clsDataOjwo::QueryMonthItem(QList<clsOjwo> &objcollMonthItem, double Number)
{
    return appendClaims(objcollMonthItem,
                        {QStringLiteral("select F_TransId, F_Number from t_ojwo "
                                        "where left(F_Number,6) = ? order by F_TransId"),
                         {monthText(Number)}});
}

qint16 clsDataOjwo::QueryMonthByUserid(QList<clsOjwo> &objcollMonthItem, double Number,
                                       const QString &UserId)
{
    // F_Tabler is compared first in the text, so UserId must precede the month in the parameters.
    return appendClaims(objcollMonthItem,
                        {QStringLiteral("select F_TransId, F_Number from t_ojwo where "
                                        "F_Tabler = ? and left(F_Number,6) = ? order by F_TransId"),
                         {UserId, monthText(Number)}});
}

qint16 clsDataOjwo::GetItemByTransId(clsOjwo &Entity)
{
    const Statement key = claimIs(Entity);
    return readRecord({QStringLiteral("select * from t_ojwo where ") + key.sql, key.params},
                      [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataOjwo::GetLastestItem(clsOjwo &Entity)
{
    // Last means the highest TransId, which need not be the latest date or the highest Number.
    return readRecord({QStringLiteral("select * from t_ojwo order by F_TransId desc limit 1")},
                      [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataOjwo::GetMaxNo(clsOjwo &Entity, const qe::OleDate &RefDate)
{
    // max() returns a row even for a day without claims, so Entity.Number is replaced in that case
    // as well.
    return readRecord({QStringLiteral("select max(F_Number) as F_Number from t_ojwo "
                                      "where F_RefDate = ?"),
                       {qe::kinds::dateToDb(RefDate)}},
                      [&](const Row &row) { Entity.Number = row.number(u"F_Number"); });
}

qint16 clsDataOjwo::GetMaxId(clsOjwo &Entity)
{
    // Yields the highest identifier in use, not the next one, and reserves nothing.
    return readRecord({QStringLiteral("select max(F_TransId) as F_TransId from t_ojwo")},
                      [&](const Row &row) { Entity.TransId = row.number(u"F_TransId"); });
}

} // namespace suitestore
