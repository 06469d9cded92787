/*
 * Reads and writes the headers of material issue notes in T_WTakeh. Numbers arrive as doubles and
 * go through exactNumber before they are compared with a key. A new note is made by reading the
 * day's highest number, choosing the next one and calling AddRecord, which refuses a number
 * already in use. The finder turns its filter into SQL conditions, while processedNow belongs
 * inside a transaction that the caller has opened.
 */
#include "clsDataWTakeh.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWTakeh;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WTakeh");

Statement byNumber(const clsWTakeh &e)
{
    return {QStringLiteral("F_TakeNo = ?"), {qe::db::exactNumber(e.TakeNo)}};
}

Statement onDay(const qe::OleDate &day)
{
    return {QStringLiteral("F_TakeDate = ?"), {qe::kinds::dateToDb(day)}};
}

// The finder's criteria as conditions on the note's batch h.F_ProdNo.
Statement selectionOf(const WTakehFilter &f)
{
    qe::db::Conditions c;
    const auto number = [](double n) { return QVariant(qe::db::exactNumber(n)); };
    // An exists test keeps a note to one result row even when its batch has several notices, which
    // a join would repeat. As the two bounds are separate tests, a batch with notices 5 and 50
    // passes a range of 10 to 20: 50 meets the lower bound and 5 the upper.
    if (f.WoNoFrom)
        c.add(QStringLiteral("exists (select 1 from T_MMakePlanh m where m.F_ProdNo = h.F_ProdNo "
                             "and m.F_WoNo >= ?)"),
              {number(*f.WoNoFrom)});
    if (f.WoNoTo)
        c.add(QStringLiteral("exists (select 1 from T_MMakePlanh m where m.F_ProdNo = h.F_ProdNo "
                             "and m.F_WoNo <= ?)"),
              {number(*f.WoNoTo)});
    if (f.ProdNoFrom)
        c.add(QStringLiteral("h.F_ProdNo >= ?"), {number(*f.ProdNoFrom)});
    if (f.ProdNoTo)
        c.add(QStringLiteral("h.F_ProdNo <= ?"), {number(*f.ProdNoTo)});
    // A name given, even an empty one, asks for a batch with a customer order.
    if (f.CustName)
        c.add(QStringLiteral("exists (select 1 from T_POrder o join T_BCustom c "
                             "on c.F_CustNo = o.F_CustNo "
                             "where o.F_ProdNo = h.F_ProdNo and c.F_CustName like ?)"),
              {qe::db::likeContains(*f.CustName)});
    // Text order applies, so "10" comes before "9" and falls outside a range that starts at "9".
    if (f.ItemNoFrom)
        c.add(QStringLiteral("exists (select 1 from T_POrder o where o.F_ProdNo = h.F_ProdNo "
                             "and o.F_ItemNo >= ?)"),
              {*f.ItemNoFrom});
    if (f.ItemNoTo)
        c.add(QStringLiteral("exists (select 1 from T_POrder o where o.F_ProdNo = h.F_ProdNo "
                             "and o.F_ItemNo <= ?)"),
              {*f.ItemNoTo});
    // The alias h is required, as the conditions above refer to it.
    return c.appliedTo(QStringLiteral("select h.* from T_WTakeh h"));
}

} // namespace

qint16 clsDataWTakeh::QueryForMMakePlan(double dblProdNo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // A count returns a row even for a batch without notes, so the value decides and not the
        // presence of a row.
        Cursor q = exec({QStringLiteral("select count(*) from T_WTakeh where F_ProdNo = ?"),
                         {qe::db::exactNumber(dblProdNo)}});
        return q.next() && q.value(0).toLongLong() > 0 ? 1 : 0;
    });
}

qint16 clsDataWTakeh::QueryByStrSql(QList<clsWTakeh> &colWTakeh, const WTakehFilter &StrSql)
{
    return readList<clsWTakeh>(
        selectionOf(StrSql), colWTakeh, [](const Row &row, clsWTakeh &e) { row.fill(e); }, 2,
        Trap::stop());
}

qint16 clsDataWTakeh::DeleteRecord(clsWTakeh &Entity)
{
    // Lines stored under this number stay in T_WTakei; DeleteByTakeNo of clsDataWTakei removes
    // those.
    return cursorDelete(headers, byNumber(Entity), 0, Trap::stop());
}

qint16 clsDataWTakeh::UpdateRecord(clsWTakeh &Entity)
{
    return cursorUpdateTested(updateOf(headers, Entity, byNumber(Entity)), 2, 0);
}

bool clsDataWTakeh::processedNow(double takeNo)
{
    // The locking read sees the latest committed status instead of the transaction's older
    // snapshot. Nothing is trapped here, so a failed read reaches the caller as an exception and
    // cannot pass for "not issued".
    return exec({QStringLiteral("select 1 from T_WTakeh where F_TakeNo = ? and F_Status = 1 "
                                "for update"),
                 {qe::db::exactNumber(takeNo)}})
        .next();
}

qint16 clsDataWTakeh::QueryByID(clsWTakeh &Entity)
{
    const Statement where = byNumber(Entity);
    return readRecord(
        {QStringLiteral("select * from T_WTakeh where ") + where.sql, where.params},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataWTakeh::AddRecord(clsWTakeh &Entity)
{
    const Statement where = byNumber(Entity);
    // The lookup and the insert use the same number, so a taken number is reported and the stored
    // note stays as it is.
    return guardedAdd({QStringLiteral("select 1 from T_WTakeh where ") + where.sql, where.params},
                      insertOf(headers, Entity));
}

qint16 clsDataWTakeh::QueryMaxTakeNo(const qe::OleDate &mydate, double &dblMaxTakeNo)
{
    const Statement where = onDay(mydate);
    // max over no rows still yields one row holding null. The having clause drops it, so a day
    // without notes counts as none found.
    return readRecord(
        {QStringLiteral("select max(F_TakeNo) as F_TakeNo from T_WTakeh where ") + where.sql +
             QStringLiteral(" having max(F_TakeNo) is not null"),
         where.params},
        [&](const Row &row) { dblMaxTakeNo = row.number(u"F_TakeNo"); }, 2, Trap::stop());
}

qint16 clsDataWTakeh::QueryDate(const qe::OleDate &mydate)
{
    const Statement where = onDay(mydate);
    return readRecord(
        {QStringLiteral("select 1 from T_WTakeh where ") + where.sql + QStringLiteral(" limit 1"),
         where.params},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataWTakeh::QueryAllTakeNo(QList<double> &dblTakeNo)
{
    // The list begins with 0 ahead of the real numbers. In August the oldest month covered is
    // September of the year before, going by the database server's clock.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblTakeNo = {0.0};
        // After the first day of the month eleven months before the server's month.
        Cursor q = exec({QStringLiteral(
            "select F_TakeNo from T_WTakeh "
            "where F_TakeDate > date_format(curdate() - interval 11 month, '%Y-%m-01') "
            "order by F_TakeNo desc")});
        while (q.next())
            dblTakeNo.append(Row(q).number(u"F_TakeNo"));
        // The leading 0 is always present, so a size of 1 means that no note was found.
        return dblTakeNo.size() > 1 ? 1 : 0;
    });
}

} // namespace stockstore
