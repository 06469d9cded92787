/*
 * Stores the lines of purchase requisitions and keeps the item's F_ReqQty in T_WStockQtyh in step
 * as lines are added and deleted. The two updates change the line alone, so a quantity rewritten
 * there does not reach that total. Single lines are found through lineKey, by requisition and item
 * together. The result codes are not uniform: 0 is the error in UpdateForPur, 2 in the other
 * methods.
 */
#include "clsDataMReqBuyi.h"

#include "platform/db/DocumentNumbers.h"

namespace prodstore {

using core::clsMReqBuyi;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_MReqBuyi");

// What the requisition window writes of a line; the ordered quantity is purchasing's.
#define QE_MREQBUYI_TERMS "ReqNo", "ItemNo", "ReqQty", "DeliverDate", "Remark"

Statement lineKey(double reqNo, const QString &itemNo)
{
    return {QStringLiteral("F_ReqNo = ? and F_ItemNo = ?"), {qe::db::exactNumber(reqNo), itemNo}};
}

// The order is appended straight after the condition, so it has to begin with a blank, as the one
// from QueryMReqBuyi does.
Statement linesWhere(const Statement &condition, const QString &order = {})
{
    return {QStringLiteral("select * from T_MReqBuyi where ") + condition.sql + order,
            condition.params};
}

} // namespace

qint16 clsDataMReqBuyi::UpdateForPur(clsMReqBuyi &Entity)
{
    // No column list is given, so the whole record is written; Entity should hold the stored line,
    // as QueryByID or QueryForPur fills it, before the caller changes a value.
    return cursorUpdateTested(updateOf(lines, Entity, lineKey(Entity.ReqNo, Entity.ItemNo)), 2, 0);
}

qint16 clsDataMReqBuyi::QueryByID(clsMReqBuyi &Entity)
{
    return readRecord(
        linesWhere(lineKey(Entity.ReqNo, Entity.ItemNo)), [&](const Row &row) { row.fill(Entity); },
        2, Trap::stop());
}

qint16 clsDataMReqBuyi::QueryForPur(QList<clsMReqBuyi> &colMReqBuyi)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec({QStringLiteral("select * from T_MReqBuyi")});
        qint16 read = 0;
        while (q.next()) {
            clsMReqBuyi line;
            Row(q).fill(line);
            // Set before the comparison, so a table whose lines are all fully ordered gives 1 with
            // nothing appended. A line of 100 with 40 ordered is listed; one of 100 with 100
            // ordered is not.
            read = 1;
            if (line.ReqQty > line.PurQtySum)
                colMReqBuyi.append(line);
        }
        return read;
    });
}

qint16 clsDataMReqBuyi::QueryMReqBuyi(double ReqNo, QList<clsMReqBuyi> &collWSafei)
{
    return readList<clsMReqBuyi>(
        linesWhere({QStringLiteral("F_ReqNo = ?"), {qe::db::exactNumber(ReqNo)}},
                   QStringLiteral(" order by F_ItemNo")),
        collWSafei, [](const Row &row, clsMReqBuyi &e) { row.fill(e); }, 2, Trap::stop());
}

qint16 clsDataMReqBuyi::AddRecord(clsMReqBuyi &Entity)
{
    const Statement key = lineKey(Entity.ReqNo, Entity.ItemNo);
    // The window never adds an item twice to one requisition; a line already there, also one
    // another workstation added meanwhile, is left alone, and so is the item's requisitioned
    // quantity.
    return guardedAdd(
        {QStringLiteral("select 1 from T_MReqBuyi where ") + key.sql, key.params},
        [&] {
            exec(insertOf(lines, Entity, {QE_MREQBUYI_TERMS}));
            // Relies on a unique key on F_ItemNo, which turns the insert into an addition when the
            // item has its row: 30 held and a line of 20 give 50. Without a row, one is made with
            // 20 and zeros in the other two quantities.
            exec({QStringLiteral("insert into T_WStockQtyh "
                                 "(F_ItemNo, F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                                 "values (?, 0, 0, ?) "
                                 "on duplicate key update F_ReqQty = F_ReqQty + values(F_ReqQty)"),
                  {Entity.ItemNo, Entity.ReqQty}});
        },
        2, Trap::error(), 1);
}

qint16 clsDataMReqBuyi::UpdateRecord(clsMReqBuyi &Entity, const QString &PrevItemNo)
{
    // PrevItemNo finds the line while Entity.ItemNo is written to it, so the item itself can be
    // changed.
    return cursorUpdateTested(
        updateOf(lines, Entity, {QE_MREQBUYI_TERMS}, lineKey(Entity.ReqNo, PrevItemNo)), 0, 2);
}

qint16 clsDataMReqBuyi::DeleteRecord(clsMReqBuyi &Entity, double ReqNo)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const Statement key = lineKey(ReqNo, Entity.ItemNo);
        // Groups the delete with the correction of the item's total. With 15 held and a ReqQty of
        // 20 the total stops at 0.
        Transaction tx(database());
        // Only a line that goes gives a quantity back: the one the window passes with it.
        if (exec({QStringLiteral("delete from T_MReqBuyi where ") + key.sql, key.params})
                .numRowsAffected() > 0)
            exec({QStringLiteral("update T_WStockQtyh set F_ReqQty = greatest(F_ReqQty - ?, 0) "
                                 "where F_ItemNo = ?"),
                  {Entity.ReqQty, Entity.ItemNo}});
        tx.commit();
        // Reached also when nothing was deleted: deleting a line twice gives 1 both times and
        // lowers the total once.
        return 1;
    });
}

} // namespace prodstore
