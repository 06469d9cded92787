/*
 * Reads, adds and rewrites the price-default switch in T_CPriceSet. HoldsRow and HoldsRowOtherThan
 * read with locks that last only as long as the caller's transaction, so a caller who decides by
 * them must open one first and write before committing it.
 */
#include "clsDataCPriceSet.h"

namespace purchstore {

using core::clsCPriceSet;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataCPriceSet::QueryByID()
{
    clsCPriceSet first;
    return trapped(Trap::stop(), 0, [&]() -> qint16 {
        qe::db::Cursor q = exec({QStringLiteral("select * from T_CPriceSet")});
        if (!q.next())
            return 0;
        // A null switch does not convert and fails like any other error.
        Row(q).fillStrict(first, {"PriceSet"});
        // A stored 0 looks the same to the caller as an empty table or an error; HoldsRow tells a
        // stored 0 from an empty table.
        return first.PriceSet;
    });
}

bool clsDataCPriceSet::HoldsRow()
{
    return exec({QStringLiteral("select 1 from T_CPriceSet limit 1 for update")}).next();
}

bool clsDataCPriceSet::HoldsRowOtherThan(const clsCPriceSet &Entity)
{
    return exec({QStringLiteral(
                     "select 1 from T_CPriceSet where F_PriceSet <> ? limit 1 for update"),
                 {Entity.PriceSet}})
        .next();
}

qint16 clsDataCPriceSet::AddRecord(clsCPriceSet &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_CPriceSet where F_PriceSet = ?"), {Entity.PriceSet}},
        insertOf(QStringLiteral("T_CPriceSet"), Entity));
}

qint16 clsDataCPriceSet::UpdateRecord(clsCPriceSet &objEntCPriceSet)
{
    return cursorUpdate(
        {QStringLiteral("update T_CPriceSet set F_PriceSet = ?"), {objEntCPriceSet.PriceSet}}, 0);
}

} // namespace purchstore
