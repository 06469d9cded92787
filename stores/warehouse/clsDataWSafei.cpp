/*
 * Stores the lines of safety-stock notes, where note number and item number together pick out a
 * line. Adding, rewriting and deleting build that condition through lineOf, and none of them
 * touches stock or MRP rows.
 */
#include "clsDataWSafei.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWSafei;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("t_wsafei");

Statement lineOf(double coNo, const QString &itemNo)
{
    return {QStringLiteral("F_CoNo = ? and F_ItemNo = ?"), {qe::db::exactNumber(coNo), itemNo}};
}

} // namespace

qint16 clsDataWSafei::QueryWSafei(double CoNo, QList<clsWSafei> &collWSafei)
{
    return readList<clsWSafei>(
        {QStringLiteral("select F_CoNo, F_ItemNo, F_SafeQty from t_wsafei where F_CoNo = ? "
                        "order by F_ItemNo"),
         {qe::db::exactNumber(CoNo)}},
        collWSafei, [](const Row &row, clsWSafei &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWSafei::AddRecord(clsWSafei &Entity)
{
    const Statement line = lineOf(Entity.CoNo, Entity.ItemNo);
    return guardedAdd(
        {QStringLiteral("select F_CoNo from t_wsafei where %1").arg(line.sql), line.params},
        insertOf(lines, Entity), 2, Trap::error(), 0);
}

qint16 clsDataWSafei::UpdateRecord(clsWSafei &Entity, const QString &PrevItemNo)
{
    // The line is found by its old item while Entity carries the new one: with PrevItemNo A and
    // ItemNo B, A's line becomes B's. When only the quantity changes, both must name the same
    // item.
    return cursorUpdateTested(updateOf(lines, Entity, lineOf(Entity.CoNo, PrevItemNo)), 0, 2);
}

qint16 clsDataWSafei::DeleteRecord(clsWSafei &Entity, double CoNo)
{
    return cursorDeleteEvery(lines, lineOf(CoNo, Entity.ItemNo), 2, Trap::plain());
}

} // namespace stockstore
