/*
 * Stores the lines of material issue notes in T_WTakei, each addressed by note number and line
 * number. The plain add, update and delete methods touch the line table alone. IssueRecord is the
 * one that also moves stock: in a single transaction it compares the stored line with the new one,
 * corrects the stock at the places involved, adjusts free stock if asked, and writes the line. The
 * two batch queries share one summing routine and pass on different parts of its result.
 */
#include "clsDataWTakei.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/db/Transaction.h"

namespace stockstore {

using core::clsWTakeh;
using core::clsWTakei;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_WTakei");

Statement byKey(const clsWTakei &e)
{
    return {QStringLiteral("F_TakeNo = ? and F_No = ?"), {qe::db::exactNumber(e.TakeNo), e.No}};
}

Statement ofNote(const clsWTakeh &h)
{
    return {QStringLiteral("F_TakeNo = ?"), {qe::db::exactNumber(h.TakeNo)}};
}

} // namespace

qint16 clsDataWTakei::QueryByID(clsWTakei &objEntWTakei)
{
    const Statement where = byKey(objEntWTakei);
    return readRecord(
        {QStringLiteral("select * from T_WTakei where ") + where.sql, where.params},
        [&](const Row &row) { row.fill(objEntWTakei); }, 2, Trap::stop());
}

qint16 clsDataWTakei::sumsOf(double dblProdNo, const QString &strItemNo, double &allowed,
                             double &asked, double &over)
{
    // An aggregate without grouping returns one row even when no line matches, and coalesce turns
    // its null sums into 0. The count is what tells "no lines" from "lines adding up to 0".
    Cursor q = exec({QStringLiteral("select count(*) as n, coalesce(sum(F_AllowQty),0) as a, "
                                    "coalesce(sum(F_AskQty),0) as k, "
                                    "coalesce(sum(F_OverQty),0) as o "
                                    "from T_WTakei where F_ProdNo = ? and F_ItemNo = ?"),
                     {qe::db::exactNumber(dblProdNo), strItemNo}});
    if (!q.next())
        throw qe::db::DbError::noCurrentRow();
    const Row row(q);
    allowed = row.number(u"a");
    asked = row.number(u"k");
    over = row.number(u"o");
    return row.number(u"n") > 0 ? 1 : 0;
}

qint16 clsDataWTakei::QuerySumAllowQty(double &dblAllowQty, double dblProdNo,
                                       const QString &strItemNo)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        // sumsOf fills all three sums and lets errors through, so this wrapper discards two of
        // them and supplies the trap.
        double asked = 0;
        double over = 0;
        return sumsOf(dblProdNo, strItemNo, dblAllowQty, asked, over);
    });
}

qint16 clsDataWTakei::UpdateRecord(clsWTakei &Entity)
{
    // No stock moves here, so a changed AllowQty or place is not carried over to T_WStockQtyi;
    // IssueRecord does that.
    return cursorUpdateTested(updateOf(lines, Entity, byKey(Entity)), 2, 0);
}

qint16 clsDataWTakei::QueryByProdNo(double &dblAlreadySum, double &dblOverSum, double dblProdNo,
                                    const QString &strItemNo)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        double allowed = 0;
        return sumsOf(dblProdNo, strItemNo, allowed, dblAlreadySum, dblOverSum);
    });
}

qint16 clsDataWTakei::DeleteByTakeNo(clsWTakeh &objEntWTakeh)
{
    // The issued quantities of the deleted lines are not put back into stock here.
    return cursorDeleteEvery(lines, ofNote(objEntWTakeh), 2, Trap::stop(), 0);
}

qint16 clsDataWTakei::QueryByTakeNo(QList<clsWTakei> &colWTakei, clsWTakeh &objEntWTakeh)
{
    const Statement where = ofNote(objEntWTakeh);
    return readList<clsWTakei>(
        {QStringLiteral("select * from T_WTakei where ") + where.sql +
             QStringLiteral(" order by F_No"),
         where.params},
        colWTakei, [](const Row &row, clsWTakei &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataWTakei::AddRecord(clsWTakei &Entity)
{
    const Statement where = byKey(Entity);
    return guardedAdd({QStringLiteral("select 1 from T_WTakei where ") + where.sql, where.params},
                      insertOf(lines, Entity));
}

qint16 clsDataWTakei::IssueRecord(clsWTakei &Entity, bool freeStock)
{
    const Statement key = byKey(Entity);
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        qe::db::Transaction tx(database());
        // The stored line is locked first and the stock row after it, so neither can change
        // between the checks and the writes.
        Cursor stored = exec({QStringLiteral("select F_AllowQty, F_PlaceID, F_ItemNo from "
                                             "T_WTakei where ") +
                                  key.sql + QStringLiteral(" for update"),
                              key.params});
        const bool isStored = stored.next();
        const double before = isStored ? Row(stored).number(u"F_AllowQty") : 0;
        const QString formerPlace = isStored ? Row(stored).text(u"F_PlaceID") : QString();
        const QString formerItem = isStored ? Row(stored).text(u"F_ItemNo") : QString();
        const bool sameItem = isStored && formerItem == Entity.ItemNo;
        // With 5 issued before and 8 now from the same place, 3 more leave it; with 2 now the
        // change is -3 and goes back. After a change of place or item the full 8 leave the new
        // place.
        const bool sameStock = sameItem && formerPlace == Entity.PlaceID;
        // What leaves the place now: the change of a line issued there, else all of it.
        const double taken = sameStock ? Entity.AllowQty - before : Entity.AllowQty;
        Cursor stock = exec({QStringLiteral("select F_StockQty from T_WStockQtyi "
                                            "where F_ItemNo = ? and F_PlaceID = ? for update"),
                             {Entity.ItemNo, Entity.PlaceID}});
        // The check looks at the change, not just the new total. With 2 on hand, raising a line
        // from 5 to 6 takes 1 and passes, while raising it to 8 takes 3 and returns 3.
        const bool hasStock = stock.next();
        if (!hasStock) {
            if (Entity.AllowQty > 0) {
                // Nothing has been written at this point, so the commit merely ends the
                // transaction and frees the locks.
                tx.commit();
                return 4;
            }
        } else if (const double onHand = Row(stock).number(u"F_StockQty");
                   onHand < Entity.AllowQty && taken > onHand) {
            tx.commit();
            return 3;
        }
        // A place without a stock row of the item gets one, also for an issue of 0.
        if (taken != 0 || !hasStock)
            exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                                 "F_LastDay) values (?, ?, ?, curdate()) on duplicate key "
                                 "update F_StockQty = F_StockQty + values(F_StockQty)"),
                  {Entity.ItemNo, Entity.PlaceID, -taken}});
        // A line moved to another place or item gives what it took back where it took it.
        if (isStored && !sameStock && before != 0)
            exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                                 "F_LastDay) values (?, ?, ?, curdate()) on duplicate key "
                                 "update F_StockQty = F_StockQty + values(F_StockQty)"),
                  {formerItem, formerPlace, before}});
        // The amount may be negative, which raises free stock: from 3, lowering by 5 gives 0 and
        // lowering by -2 gives 5. An item without a row in T_WStockQtyh is passed over.
        const auto lowerFreeStock = [&](const QString &item, double by) {
            exec({QStringLiteral("update T_WStockQtyh set F_NoPoStockQty = "
                                 "greatest(coalesce(F_NoPoStockQty, 0) - ?, 0) where F_ItemNo = ?"),
                  {by, item}});
        };
        // Free stock is kept per item, so a move between places counts only the difference in
        // quantity.
        if (freeStock && sameItem) {
            lowerFreeStock(Entity.ItemNo, Entity.AllowQty - before);
        } else if (freeStock && isStored) {
            // When the item itself changed, the former one gets its whole quantity back and the
            // new one gives up its own.
            lowerFreeStock(formerItem, -before);
            lowerFreeStock(Entity.ItemNo, Entity.AllowQty);
        }
        // The line is written last, after its old quantity, place and item have been used for the
        // stock moves.
        if (isStored)
            exec(updateOf(lines, Entity, key));
        else
            exec(insertOf(lines, Entity));
        // Place stock, free stock and the line take effect together, so a line cannot be stored
        // without its stock movement.
        tx.commit();
        return 1;
    });
}

} // namespace stockstore
