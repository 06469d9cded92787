#include "clsDataWScrapi.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWScrapi;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataWScrapi::QueryWScrapi(double ScrapNo, QList<clsWScrapi> &collWSafei)
{
    return readList<clsWScrapi>(
        {QStringLiteral("select * from t_wscrapi where F_ScrapNo = ?"),
         {qe::db::exactNumber(ScrapNo)}},
        collWSafei, [](const Row &row, clsWScrapi &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWScrapi::AddRecord(clsWScrapi &Entity)
{
    // A second line of the item on the note, stored before or meanwhile by another
    // workstation, is neither stored nor posted.
    return guardedAdd(
        {QStringLiteral("select 1 from t_wscrapi where F_ScrapNo = ? and F_ItemNo = ?"),
         {qe::db::exactNumber(Entity.ScrapNo), Entity.ItemNo}},
        [&] {
            exec(insertOf(QStringLiteral("t_wscrapi"), Entity,
                          {"ScrapNo", "ItemNo", "ScrapQty", "PlaceID", "Remark"}));
            // The place may go below zero; a place without the item is left as it is.
            exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty - ? "
                                 "where F_ItemNo = ? and F_PlaceID = ?"),
                  {Entity.ScrapQty, Entity.ItemNo, Entity.PlaceID}});
            // Free stock falls by the scrap but not below zero; free stock already below zero
            // stays; an item without totals gets them at zero.
            exec({QStringLiteral("insert into T_WStockQtyh values (?, 0, 0, 0) "
                                 "on duplicate key update F_NoPoStockQty = "
                                 "if(coalesce(F_NoPoStockQty, 0) >= 0, "
                                 "greatest(coalesce(F_NoPoStockQty, 0) - ?, 0), F_NoPoStockQty)"),
                  {Entity.ItemNo, Entity.ScrapQty}});
        },
        2, Trap::error(), 1);
}

} // namespace stockstore
