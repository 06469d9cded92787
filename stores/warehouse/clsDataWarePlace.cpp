#include "clsDataWarePlace.h"

namespace stockstore {

using core::clsWarePlace;
using core::clsWPlace;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

Statement pair(const QString &wareNameId, const QString &placeId)
{
    return {QStringLiteral("F_WareNameID = ? and F_PlaceID = ?"), {wareNameId, placeId}};
}

void readPlace(const Row &row, clsWPlace &e)
{
    row.fill(e, {"PlaceName", "PlaceID"});
}

} // namespace

qint16 clsDataWarePlace::AddRecord(clsWarePlace &Entity)
{
    // A place joins a warehouse only while the warehouse is stored: one another workstation
    // deleted meanwhile took its places with it and takes none now, as an existing pair is
    // refused.
    // A place belongs to one warehouse (the place key of t_wareplace): a place that any
    // warehouse holds, also one another workstation gave a warehouse meanwhile, is refused as
    // an existing pair is, nothing written.
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        // The warehouse's row stays share-locked until the pair is written: a delete of the
        // warehouse on another workstation waits, and then takes this pair with the others.
        Transaction tx(database());
        qint16 added = 0;
        if (exec({QStringLiteral(
                      "select 1 from t_warename where F_WareNameID = ? lock in share mode"),
                  {Entity.WareNameID}})
                .next())
            added = guardedAdd({QStringLiteral("select 1 from t_wareplace where F_PlaceID = ?"),
                                {Entity.PlaceID}},
                               insertOf(QStringLiteral("t_wareplace"), Entity), 2, Trap::error(),
                               0);
        tx.commit();
        return added;
    });
}

qint16 clsDataWarePlace::UpdateRecord(clsWarePlace &Entity, const QString &WareNameID,
                                      const QString &PlaceID)
{
    return cursorUpdateTested(
        updateOf(QStringLiteral("t_wareplace"), Entity, pair(WareNameID, PlaceID)), 0, 2);
}

qint16 clsDataWarePlace::DeleteRecord(const QString &WareNameID, const QString &PlaceID)
{
    return cursorDeleteEvery(QStringLiteral("t_wareplace"), pair(WareNameID, PlaceID), 2,
                             Trap::critical());
}

qint16 clsDataWarePlace::QueryAll(QList<clsWarePlace> &collAllitem)
{
    return readList<clsWarePlace>(
        {QStringLiteral("select F_WareNameID, F_PlaceID from t_wareplace")}, collAllitem,
        [](const Row &row, clsWarePlace &e) { row.fill(e); }, 2, Trap::critical());
}

qint16 clsDataWarePlace::QueryAllPlaceName(QList<clsWPlace> &collAllWarePlace,
                                           const QString &WareName)
{
    // A name two warehouses bear makes the sub-select give two rows, and the statement fails.
    return readList<clsWPlace>(
        {QStringLiteral("select p.F_PlaceName, p.F_PlaceID from T_WPlace p "
                        "join t_wareplace w on p.F_PlaceID = w.F_PlaceID "
                        "where w.F_WareNameID = "
                        "(select F_WareNameID from t_warename where F_WareName = ?)"),
         {WareName}},
        collAllWarePlace, readPlace, 2, Trap::critical());
}

qint16 clsDataWarePlace::QueryWPlaceNameAndWPlaceID(std::optional<clsWPlace> &Entity,
                                                    const QString &PlaceIDorPlaceName,
                                                    qint16 OperateColum)
{
    if (OperateColum != 1 && OperateColum != 2)
        return 0;
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        const QString byColumn =
            OperateColum == 1 ? QStringLiteral("F_PlaceID") : QStringLiteral("F_PlaceName");
        qe::db::Cursor place =
            exec({QStringLiteral("select F_PlaceID, F_PlaceName from T_WPlace where %1 = ?")
                      .arg(byColumn),
                  {PlaceIDorPlaceName}});
        if (!place.next())
            return 3;
        if (!Entity)
            Entity.emplace();
        Row(place).fill(*Entity);
        // Any warehouse counts, the one being edited included.
        const QString placeId = OperateColum == 1 ? PlaceIDorPlaceName : Entity->PlaceID;
        if (!exec({QStringLiteral("select 1 from t_wareplace where F_PlaceID = ?"), {placeId}})
                 .next())
            return 0;
        Entity.reset();
        return 4;
    });
}

qint16 clsDataWarePlace::QueryAllNoUsePlace(QList<clsWPlace> &collNoUsePlace)
{
    return readList<clsWPlace>(
        {QStringLiteral("select F_PlaceName, F_PlaceID from T_WPlace "
                        "where F_PlaceID not in (select F_PlaceID from t_wareplace)")},
        collNoUsePlace, readPlace, 2, Trap::critical());
}

qint16 clsDataWarePlace::QueryPlaceName(clsWPlace &Entity)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_Placename from t_wplace where F_PlaceID = ?"),
                  {Entity.PlaceID}});
        Entity.PlaceName = q.next() ? Row(q).text(u"F_PlaceName") : QString();
        return 0;
    });
    return 0;
}

} // namespace stockstore
