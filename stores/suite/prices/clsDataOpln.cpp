/*
 * Reads and writes the price list heads in T_Opln and keeps the rows of clsDataItm1 in step with
 * them. Adding or changing a list runs inside one transaction: the head row is written first, and
 * only a result of 1 leads on to derivePrices, which hands the list's code, base and factor to the
 * price store. Deleting takes the same path with the price rows removed after the head.
 */
#include "clsDataOpln.h"

#include "clsDataItm1.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Trap;
using suite::clsOpln;

namespace {

// The list's prices, derived again from its base list and factor.
void derivePrices(const clsOpln &list)
{
    clsDataItm1 prices;
    prices.UpdateRecordByListCode(list.ListCode, list.BaseList, list.Factor);
}

} // namespace

qint16 clsDataOpln::QueryByID(clsOpln &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_Opln where F_ListCode = ?"), {Entity.ListCode}},
        [&](const Row &row) { row.fill(Entity); });
}

QVariant clsDataOpln::QueryAll(QList<clsOpln> &colOpln)
{
    readList<clsOpln>(
        {QStringLiteral("select * from T_Opln")}, colOpln,
        [](const Row &row, clsOpln &list) { row.fill(list); }, 0, Trap::error());
    return {};
}

qint16 clsDataOpln::AddRecord(clsOpln &Entity)
{
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        const qint16 added = guardedAdd(
            {QStringLiteral("select 1 from T_Opln where F_ListCode = ?"), {Entity.ListCode}},
            insertOf(QStringLiteral("T_Opln"), Entity));
        // A result of 2 means the code was taken, so the existing list keeps its prices. With a
        // base price of 10 and a Factor of 1.2 a new list gets 12.
        if (added == 1)
            derivePrices(Entity);
        return added;
    });
}

qint16 clsDataOpln::UpdateRecord(clsOpln &Entity, const QString &OldListCode)
{
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // The row is found by OldListCode because Entity may already carry another code.
        const qint16 changed =
            cursorUpdateTested(updateOf(QStringLiteral("T_Opln"), Entity,
                                        {QStringLiteral("F_ListCode = ?"), {OldListCode}}),
                               2, 0);
        if (changed == 1)
            derivePrices(Entity);
        return changed;
    });
}

qint16 clsDataOpln::DeleteRecord(clsOpln &Entity)
{
    qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        const qint16 deleted = cursorDeleteTested(
            QStringLiteral("T_Opln"), {QStringLiteral("F_ListCode = ?"), {Entity.ListCode}}, 0, 0);
        // The prices go only when a head row was really deleted; an unknown code leaves T_itm1
        // alone.
        if (deleted == 1)
            clsDataItm1().DeleteRecordByListCode(Entity.ListCode);
        return 1;
    });
    return 0;
}

QVariant clsDataOpln::QueryListName(QList<clsOpln> &colOpln, const QString &ListCode)
{
    clsOpln list;
    const qint16 found = readRecord(
        {QStringLiteral("select F_ListCode, F_ListName from T_Opln where F_ListCode = ?"),
         {ListCode}},
        [&](const Row &row) {
            row.fill(list, {"ListCode", "ListName"});
        },
        -1, Trap::error());
    // Zero still appends the empty record, while -1, the value chosen here for an error, appends
    // nothing.
    if (found >= 0)
        colOpln.append(list);
    return {};
}

} // namespace suitestore
