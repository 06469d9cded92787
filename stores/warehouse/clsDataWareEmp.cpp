/*
 * Reads and writes the keepers of T_WareEmp through the helpers inherited from qe::db::Store; the
 * statements spelled out here pass their values as bound parameters, not as part of the SQL text.
 * The keyed update and delete share one condition, and the two list reads share one row reader. A
 * failure gives 2, except in QueryWempName, whose result is 0 whatever happens.
 */
#include "clsDataWareEmp.h"

namespace stockstore {

using core::clsWareEmp;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

void readKeeper(const Row &row, clsWareEmp &e)
{
    // Fields are named without the F_ of their columns. Columns not named here stay unread, so the
    // rows of a "select *" can be read this way too.
    row.fill(e, {"WempID", "Wempname_1st"});
}

Statement byId(const QString &wempId)
{
    return {QStringLiteral("F_WempID = ?"), {wempId}};
}

} // namespace

QVariant clsDataWareEmp::QueryIDByName(clsWareEmp &Entity)
{
    return QVariant::fromValue(readRecord(
        {QStringLiteral("select F_WempID from T_WareEmp where F_WempName_1st = ?"),
         {Entity.Wempname_1st}},
        [&](const Row &row) { row.fill(Entity, {"WempID"}); }, 2, Trap::stop()));
}

QVariant clsDataWareEmp::QueryName(clsWareEmp &Entity)
{
    return QVariant::fromValue(readRecord(
        {QStringLiteral("select F_WempName_1st from T_WareEmp where F_WempID = ?"),
         {Entity.WempID}},
        [&](const Row &row) { row.fill(Entity, {"Wempname_1st"}); }, 2, Trap::stop()));
}

qint16 clsDataWareEmp::QueryByStrSql(QList<clsWareEmp> &colWareEmp, const IdNameFilter &StrSql)
{
    return readList<clsWareEmp>(StrSql.selection(QStringLiteral("T_WareEmp"),
                                                 QStringLiteral("F_WempID"),
                                                 QStringLiteral("F_WempName_1st")),
                                colWareEmp, readKeeper, 2, Trap::stop());
}

qint16 clsDataWareEmp::UpdateRecord(clsWareEmp &Entity, const QString &strid)
{
    // The condition takes strid and not the record's own identifier, which lets a keeper be
    // renumbered: strid K1 with a record holding K2 turns row K1 into K2.
    return statementUpdate(updateOf(QStringLiteral("T_WareEmp"), Entity, byId(strid)), 2);
}

qint16 clsDataWareEmp::DeleteRecord(clsWareEmp &Entity)
{
    return cursorDeleteEvery(QStringLiteral("T_WareEmp"), byId(Entity.WempID), 2, Trap::critical());
}

qint16 clsDataWareEmp::AddRecord(clsWareEmp &Entity)
{
    // Keepers are written by position; the two name parts after the first hold a lone '"'.
    return guardedAdd(
        {QStringLiteral("select 1 from T_WareEmp where F_WempID = ?"), {Entity.WempID}},
        {QStringLiteral("insert into T_WareEmp values (?, ?, '\"', '\"')"),
         {qe::db::trimBlanks(Entity.WempID), qe::db::trimBlanks(Entity.Wempname_1st)}},
        2, Trap::error(), 0);
}

qint16 clsDataWareEmp::QueryAll(QList<clsWareEmp> &collitem)
{
    const qint16 result = readList<clsWareEmp>({QStringLiteral("select * from T_WareEmp")},
                                               collitem, readKeeper, 2, Trap::stop());
    // Folds 1 (some) and 0 (none) into 0, so an empty table can't be told from a filled one by the
    // result.
    return result == 2 ? 2 : 0;
}

qint16 clsDataWareEmp::QueryWempName(clsWareEmp &Entity)
{
    // The trapped result is dropped. A read that fails before the assignment leaves Wempname_1st
    // as the caller had it, whereas an unknown keeper empties it.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_WempName_1st from T_WareEmp where F_WempID = ?"),
                  {Entity.WempID}});
        Entity.Wempname_1st = q.next() ? Row(q).text(u"F_WempName_1st") : QString();
        return 0;
    });
    return 0;
}

} // namespace stockstore
