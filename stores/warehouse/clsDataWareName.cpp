/*
 * Keeps the warehouses of t_warename by identifier, with values bound as parameters. Deleting a
 * warehouse also reaches into t_wareplace, the table clsDataWarePlace fills, and is the one
 * operation here that opens its own transaction.
 */
#include "clsDataWareName.h"

namespace stockstore {

using core::clsWareName;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataWareName::AddRecord(clsWareName &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from t_warename where F_WareNameID = ?"), {Entity.WareNameID}},
        insertOf(QStringLiteral("t_warename"), Entity), 2, Trap::error(), 0);
}

qint16 clsDataWareName::UpdateRecord(clsWareName &Entity, const QString &strid)
{
    // The 0 is the result when strid matches no row, the 2 the result of an error.
    return cursorUpdateTested(updateOf(QStringLiteral("t_warename"), Entity,
                                       {QStringLiteral("F_WareNameID = ?"), {strid}}),
                              0, 2);
}

qint16 clsDataWareName::DeleteRecord(const QString &WareNameID)
{
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        // The warehouse row goes first on purpose: clsDataWarePlace::AddRecord share-locks it
        // while adding a place, so this delete waits for that commit and the second one then finds
        // the new pair. In the reverse order such a pair could outlast its warehouse.
        Transaction tx(database());
        exec({QStringLiteral("delete from t_warename where F_WareNameID = ?"), {WareNameID}});
        exec({QStringLiteral("delete from t_wareplace where F_WareNameID = ?"), {WareNameID}});
        tx.commit();
        return 1;
    });
}

qint16 clsDataWareName::QueryAll(QList<clsWareName> &collAllitem)
{
    return readList<clsWareName>(
        {QStringLiteral("select F_WareNameID, F_WareName from t_warename")}, collAllitem,
        [](const Row &row, clsWareName &e) { row.fill(e); }, 2, Trap::critical());
}

qint16 clsDataWareName::QueryWareNameByWareNameID(clsWareName &Entity)
{
    return readRecord(
        {QStringLiteral("select F_WareName from t_warename where F_WareNameID = ?"),
         {Entity.WareNameID}},
        [&](const Row &row) { row.fill(Entity, {"WareName"}); }, 2, Trap::critical());
}

} // namespace stockstore
