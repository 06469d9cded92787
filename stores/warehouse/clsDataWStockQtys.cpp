/*
 * Keeps the quantities of an item set aside for order batches in T_WStockQtys. AddRecord is the
 * method that ties an earmark to free stock: it locks both rows, works out the new free stock and
 * writes both in one transaction. UpdateRecord changes the earmark alone, so the free stock is
 * then the caller's concern.
 */
#include "clsDataWStockQtys.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWStockQtys;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataWStockQtys::UpdateRecord(clsWStockQtys &Entity)
{
    const qint16 result = cursorUpdate(
        {QStringLiteral(
             "update T_WStockQtys set F_ReduceQty = ? where F_ItemNo = ? and F_ProdNo = ?"),
         {Entity.ReduceQty, Entity.ItemNo, qe::db::exactNumber(Entity.ProdNo)}},
        2);
    // Success is turned from 1 into 0 here, the reverse of most update methods; 2 passes through.
    return result == 1 ? 0 : result;
}

qint16 clsDataWStockQtys::GetAllRecordByItemNo(QList<clsWStockQtys> &collAllRecord,
                                               const QString &ItemNo)
{
    return readList<clsWStockQtys>(
        {QStringLiteral(
             "select F_ItemNo, F_ProdNo, F_ReduceQty from T_WStockQtys where F_ItemNo = ?"),
         {ItemNo}},
        collAllRecord, [](const Row &row, clsWStockQtys &e) { row.fill(e); }, 2, Trap::critical());
}

qint16 clsDataWStockQtys::AddRecord(clsWStockQtys &Entity)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        const qint64 batch = qe::db::exactNumber(Entity.ProdNo);
        const double wanted = Entity.ReduceQty;
        Transaction tx(database());
        // The earmark and the free stock are read locked, so moves of other workstations wait.
        qe::db::Cursor earmark =
            exec({QStringLiteral("select F_ReduceQty from T_WStockQtys where F_ProdNo = ? "
                                 "and F_ItemNo = ? for update"),
                  {batch, Entity.ItemNo}});
        const bool earmarked = earmark.next();
        // Without an earmark the former quantity is 0, so the whole wanted quantity counts as the
        // change.
        const double before = earmarked ? Row(earmark).number(u"F_ReduceQty") : 0;
        qe::db::Cursor stock =
            exec({QStringLiteral(
                      "select F_NoPoStockQty from T_WStockQtyh where F_ItemNo = ? for update"),
                  {Entity.ItemNo}});
        const bool stocked = stock.next();
        // Free stock 10 with an earmark going from 4 to 6 ends at 8, and going from 4 to 1 ends at
        // 13. Going from 4 to 20 would need 16, so free stock ends at 0.
        const double free = stocked ? Row(stock).number(u"F_NoPoStockQty") : 0;
        // Free stock never goes below 0, while the earmark is kept in full; an item without a
        // stock row whose earmark changes starts with none.
        const double newFree =
            !stocked && earmarked ? 0 : (free + before - wanted > 0 ? free - (wanted - before) : 0);
        exec({QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_NoPoStockQty) values (?, ?) "
                             "on duplicate key update F_NoPoStockQty = values(F_NoPoStockQty)"),
              {Entity.ItemNo, newFree}});
        exec({QStringLiteral("insert into T_WStockQtys (F_ProdNo, F_ItemNo, F_ReduceQty) "
                             "values (?, ?, ?) on duplicate key update "
                             "F_ReduceQty = values(F_ReduceQty)"),
              {batch, Entity.ItemNo, wanted}});
        // The row locks last until here, so no other transaction can change either quantity
        // between the reads and the writes.
        tx.commit();
        return 1;
    });
}

} // namespace stockstore
