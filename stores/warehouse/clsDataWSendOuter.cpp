/*
 * Reads and maintains the rows of T_WSendOuter, each with an id and a name. The id decides whether
 * an add is a duplicate and which row an update or delete reaches; the name serves only for
 * searching. No method depends on an earlier call.
 */
#include "clsDataWSendOuter.h"

namespace stockstore {

using core::clsWSendOuter;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString issuers = QStringLiteral("T_WSendOuter");

Statement byId(const QString &id)
{
    return {QStringLiteral("F_WSendOuterID = ?"), {id}};
}

} // namespace

qint16 clsDataWSendOuter::QueryByStrSql(QList<clsWSendOuter> &colWSendOuter,
                                        const IdNameFilter &StrSql)
{
    // Only the id and the name are filled here; QueryAll fills the records from whole rows.
    return readList<clsWSendOuter>(
        StrSql.selection(issuers, QStringLiteral("F_WSendOuterID"),
                         QStringLiteral("F_WSendOuter_1st")),
        colWSendOuter,
        [](const Row &row, clsWSendOuter &e) {
            row.fill(e, {"WSendOuterID", "WSendOuter_1st"});
        },
        2, Trap::stop());
}

qint16 clsDataWSendOuter::QueryIDByName(clsWSendOuter &Entity)
{
    // The search uses the name alone, and the id the caller had in Entity is replaced by that of
    // the row found.
    return readRecord(
        {QStringLiteral("select * from T_WSendOuter where F_WSendOuter_1st = ?"),
         {Entity.WSendOuter_1st}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stopWithErrorTitle());
}

qint16 clsDataWSendOuter::QueryByID(clsWSendOuter &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_WSendOuter where F_WSendOuterID = ?"),
         {Entity.WSendOuterID}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stopWithErrorTitle());
}

qint16 clsDataWSendOuter::QueryAll(QList<clsWSendOuter> &colWSendOuter)
{
    return readList<clsWSendOuter>(
        {QStringLiteral("select * from T_WSendOuter")}, colWSendOuter,
        [](const Row &row, clsWSendOuter &e) { row.fill(e); }, 2, Trap::stopWithErrorTitle());
}

qint16 clsDataWSendOuter::AddRecord(clsWSendOuter &Entity)
{
    // A stored id blocks the add even when the names differ.
    return guardedAdd({QStringLiteral("select 1 from T_WSendOuter where F_WSendOuterID = ?"),
                       {Entity.WSendOuterID}},
                      insertOf(issuers, Entity));
}

qint16 clsDataWSendOuter::UpdateRecord(clsWSendOuter &objEntWSendOuter, QString strid)
{
    // strid is the id the row has now, and the record's own id is written with the other fields:
    // strid 05 with a record of id 07 renumbers the row to 07.
    return cursorUpdateTested(updateOf(issuers, objEntWSendOuter, byId(strid)), 0, 2);
}

qint16 clsDataWSendOuter::DeleteRecord(clsWSendOuter &Entity)
{
    return cursorDelete(issuers, byId(Entity.WSendOuterID), 0, Trap::stopWithErrorTitle());
}

} // namespace stockstore
