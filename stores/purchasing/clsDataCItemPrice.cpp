/*
 * Reads the purchase price history T_CItemPrice by supplier, by item, or by item with quantity and
 * date, and lists the items and suppliers that occur in it. The four price look-ups all end in
 * readHistory, so they differ only in their condition and share its return codes. The two lists
 * join the master tables and drop the result of the read, so an error does not show in their
 * return value. Nothing here writes to the database.
 */
#include "clsDataCItemPrice.h"

#include "platform/runtime/Kinds.h"

namespace purchstore {

using core::clsCItemPrice;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// The condition is joined into the statement as it stands, so it must be fixed text with one
// question mark per value, in the order of params.
Statement historyWhere(const QString &condition, const qe::db::Params &params)
{
    return {QStringLiteral("select * from T_CItemPrice where ") + condition, params};
}

} // namespace

qint16 clsDataCItemPrice::readHistory(QList<clsCItemPrice> &list, const Statement &select)
{
    return readList<clsCItemPrice>(
        select, list, [](const Row &row, clsCItemPrice &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataCItemPrice::GetCurrencyAndPrice(QList<clsCItemPrice> &colCItemPrice,
                                              const CItemPriceFilter &strSql)
{
    // A filter value counts as given as soon as the optional is set, whatever text it holds, so a
    // caller who wants no narrowing must leave it unset.
    qe::db::Conditions c;
    if (strSql.ProviderNo)
        c.add(QStringLiteral("F_ProviderNo = ?"), {*strSql.ProviderNo});
    if (strSql.ItemNo)
        c.add(QStringLiteral("F_ItemNo = ?"), {*strSql.ItemNo});
    return readHistory(colCItemPrice, c.appliedTo(QStringLiteral("select * from T_CItemPrice")));
}

qint16 clsDataCItemPrice::QueryHistory(QList<clsCItemPrice> &colCItemPrice,
                                       clsCItemPrice &objEntCItemPrice, double caiGouQty)
{
    // Both ends of the band count: 100 to 500 holds 100 and 500 but not 501, and 100 to 0 holds
    // everything from 100 up. The quantity is bound twice, once per end. The date 1899-12-30 is
    // the zero of OLE dates and stands for no end date, like null. The start date takes no part in
    // the selection.
    return readHistory(
        colCItemPrice,
        historyWhere(QStringLiteral("F_ItemNo = ? "
                                    "and (F_Account1 <= ? or F_Account1 = 0 or F_Account1 is null) "
                                    "and (F_Account2 >= ? or F_Account2 = 0 or F_Account2 is null) "
                                    "and (F_EndDate >= ? or F_EndDate is null "
                                    "     or F_EndDate = '1899-12-30')"),
                     {objEntCItemPrice.ItemNo, caiGouQty, caiGouQty,
                      qe::kinds::dateToDb(objEntCItemPrice.EndDate)}));
}

qint16 clsDataCItemPrice::QueryUpNo(QList<core::clsEItem> &objColl)
{
    // The number comes from the history and not from the item master, so with the left join an
    // item the master lacks still appears under its number.
    readList<core::clsEItem>(
        {QStringLiteral("select distinct p.F_ItemNo, e.F_Type, e.F_ChildType, e.F_ItemName, "
                        "e.F_ItemDesc, e.F_Unit "
                        "from T_CItemPrice p left join T_EItem e on e.F_ItemNo = p.F_ItemNo "
                        "order by p.F_ItemNo")},
        objColl, [](const Row &row, core::clsEItem &e) { row.fill(e); }, 0, Trap::error());
    return 0;
}

qint16 clsDataCItemPrice::QueryItemNoInfo(core::clsEItem &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ItemNo, F_ItemName, F_ItemDesc, F_Unit "
                        "from T_EItem where F_ItemNo = ?"),
         {Entity.ItemNo}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataCItemPrice::QueryRecord(QList<clsCItemPrice> &objColl, const QString &ItemNo)
{
    return readHistory(objColl, historyWhere(QStringLiteral("F_ItemNo = ?"), {ItemNo}));
}

qint16 clsDataCItemPrice::QueryProviderNo(QList<core::clsCProvider> &objColl)
{
    // distinct compares the joined columns too, so a supplier comes out once as long as the master
    // holds one row for its number.
    readList<core::clsCProvider>(
        {QStringLiteral("select distinct p.F_ProviderNo, c.F_Name, c.F_FullName, c.F_Tel "
                        "from T_CItemPrice p left join T_CProvider c "
                        "on c.F_ProviderNo = p.F_ProviderNo order by p.F_ProviderNo")},
        objColl, [](const Row &row, core::clsCProvider &e) { row.fill(e); }, 0, Trap::error());
    return 0;
}

qint16 clsDataCItemPrice::QueryProviderRecord(QList<clsCItemPrice> &objColl,
                                              const QString &ProviderNo)
{
    return readHistory(objColl, historyWhere(QStringLiteral("F_ProviderNo = ?"), {ProviderNo}));
}

} // namespace purchstore
