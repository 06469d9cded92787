#include "clsDataWPlace.h"

namespace stockstore {

using core::clsWPlace;
using qe::db::Row;
using qe::db::Trap;

namespace {

void readPlace(const Row &row, clsWPlace &e)
{
    row.fill(e);
}

} // namespace

qint16 clsDataWPlace::QueryByStrSql(QList<clsWPlace> &colWPlace, const IdNameFilter &StrSql)
{
    return readList<clsWPlace>(StrSql.selection(QStringLiteral("T_WPlace"),
                                                QStringLiteral("F_PlaceID"),
                                                QStringLiteral("F_PlaceName")),
                               colWPlace, readPlace, 2, Trap::stop());
}

qint16 clsDataWPlace::UpdateRecord(clsWPlace &Entity, const QString &strid)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        exec(updateOf(QStringLiteral("T_WPlace"), Entity,
                      {QStringLiteral("F_PlaceID = ?"), {strid}}));
        return 0;
    });
}

qint16 clsDataWPlace::DeleteRecord(clsWPlace &collitem)
{
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        exec({QStringLiteral("delete from T_WPlace where F_PlaceID = ?"), {collitem.PlaceID}});
        return 0;
    });
}

qint16 clsDataWPlace::AddRecord(clsWPlace &Entity)
{
    // Places are written by position: identifier, then name.
    return guardedAdd(
        {QStringLiteral("select 1 from T_WPlace where F_PlaceID = ?"), {Entity.PlaceID}},
        {QStringLiteral("insert into T_WPlace values (?, ?)"), {Entity.PlaceID, Entity.PlaceName}},
        2, Trap::error(), 0);
}

qint16 clsDataWPlace::QueryAll(QList<clsWPlace> &collitem)
{
    return readList<clsWPlace>({QStringLiteral("select * from T_WPlace")}, collitem, readPlace, 2,
                               Trap::stop());
}

qint16 clsDataWPlace::QueryPlaceNameByPlaceID(clsWPlace &Entity)
{
    return readRecord(
        {QStringLiteral("select F_PlaceName from T_WPlace where F_PlaceID = ?"), {Entity.PlaceID}},
        [&](const Row &row) { row.fill(Entity, {"PlaceName"}); }, 2, Trap::critical());
}

qint16 clsDataWPlace::GetPlaceIDByPlaceName(clsWPlace &Entity)
{
    return readRecord(
        {QStringLiteral("select F_PlaceID from T_WPlace where F_PlaceName = ?"),
         {Entity.PlaceName}},
        [&](const Row &row) { row.fill(Entity, {"PlaceID"}); }, 2, Trap::critical());
}

qint16 clsDataWPlace::GetPlaceNameByItemNo(QList<clsWPlace> &objcollPlaceName,
                                           const QString &ItemNo)
{
    return readList<clsWPlace>(
        {QStringLiteral("select p.F_PlaceName from T_WPlace p join T_WStockQtyi s "
                        "on p.F_PlaceID = s.F_PlaceID where s.F_ItemNo = ? and s.F_StockQty > 0"),
         {ItemNo}},
        objcollPlaceName, [](const Row &row, clsWPlace &e) { row.fill(e, {"PlaceName"}); }, 2,
        Trap::critical());
}

} // namespace stockstore
