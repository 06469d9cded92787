/*
 * Writes document lines and books their quantities into the stock tables within the same
 * transaction. Each write first fetches and locks the stored line; an edit or delete reverses that
 * stored record, not the caller's, because only it tells what was booked before. A line becomes a
 * signed quantity, which is then added to the stock rows, and these are created when absent. The
 * locking read and the stock moves belong inside atomically, otherwise a failure could leave a
 * line without its move.
 */
#include "InventoryLineStore.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString today = QStringLiteral("curdate()");
const QString noDay = QStringLiteral("'1899-12-30'");

Statement lineOf(const QString &sql, double docNo, qint16 no)
{
    return {sql, {qe::db::exactNumber(docNo), no}};
}

} // namespace

template <class R> bool InventoryLineStore<R>::storedLine(double docNo, qint16 no, R &line)
{
    // The lock keeps two workstations editing one line from both reversing the same old quantity.
    qe::db::Cursor q = exec(lineOf(
        QStringLiteral("select * from %1 where F_DocNo = ? and F_No = ? for update").arg(m_table),
        docNo, no));
    if (!q.next())
        return false;
    Row(q).fill(line);
    return true;
}

template <class R>
void InventoryLineStore<R>::moveAt(const QString &item, const QString &place, double qty,
                                   const QString &lastDay)
{
    // Insert-or-add in one statement needs a unique key on t_wstockqtyi that identifies item and
    // place. An existing row keeps its F_LastDay and price. lastDay is spliced in as SQL text, not
    // bound, so pass only the constants above.
    exec({QStringLiteral("insert into t_wstockqtyi (F_ItemNo, F_PlaceID, F_StockQty, F_LastDay, "
                         "F_StockPrice, F_CurrencyID) values (?, ?, ?, %1, NULL, NULL) "
                         "on duplicate key update F_StockQty = F_StockQty + ?")
              .arg(lastDay),
          {item, place, qty, qty}});
}

template <class R>
void InventoryLineStore<R>::move(const R &line, double direction, const QString &lastDay)
{
    // An issue of 5 has sign -1: booking it gives -5, and taking it back with direction -1 gives
    // +5.
    const double qty = line.Qty * m_sign * direction;
    moveAt(line.ItemNo, line.PlaceId, qty, lastDay);
    // Compiled only for records that have a PlaceTo. A transfer of 5 books -5 at PlaceId and +5
    // here, and a reversal swaps both signs.
    if constexpr (requires { line.PlaceTo; })
        moveAt(line.ItemNo, line.PlaceTo, -qty, today);
    if (m_freeStock)
        exec({QStringLiteral("insert into t_wstockqtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, "
                             "F_ReqQty) values (?, 0, ?, 0) "
                             "on duplicate key update F_NoPoStockQty = F_NoPoStockQty + ?"),
              {line.ItemNo, qty, qty}});
}

template <class R> qint16 InventoryLineStore<R>::AddRecord(R &Entity)
{
    return qe::db::atomically(Trap::error(), 2, [&]() -> qint16 {
        R stored;
        if (storedLine(Entity.DocNo, Entity.No, stored))
            return 1;
        exec(insertOf(m_table, Entity));
        move(Entity, 1, today);
        return 1;
    });
}

template <class R>
qint16 InventoryLineStore<R>::rewrite(R &Entity, qint16 missingCode, qint16 errorCode)
{
    // A missing line also ends the body with 1, and result carries missingCode out. The code from
    // atomically wins whenever it is not 1, so an error is not mistaken for a missing line.
    qint16 result = 1;
    const qint16 done = qe::db::atomically(Trap::error(), errorCode, [&]() -> qint16 {
        R stored;
        if (!storedLine(Entity.DocNo, Entity.No, stored)) {
            result = missingCode;
            return 1;
        }
        exec(updateOf(m_table, Entity,
                      lineOf(QStringLiteral("F_DocNo = ? and F_No = ?"), Entity.DocNo, Entity.No)));
        // A receipt edited from 5 to 8 moves -5 and then +8, a net +3. Two full moves, not one
        // difference, also cover a changed item or place: the old quantity leaves the old stock
        // row and the new one enters the new row.
        move(stored, -1, noDay);
        move(Entity, 1, today);
        result = 1;
        return 1;
    });
    return done == 1 ? result : done;
}

template <class R> qint16 InventoryLineStore<R>::UpdateForPur(R &Entity)
{
    return rewrite(Entity, 2, 0);
}

template <class R> qint16 InventoryLineStore<R>::UpdateRecord(R &Entity, const QString &)
{
    return rewrite(Entity, 0, 2);
}

template <class R> qint16 InventoryLineStore<R>::DeleteRecord(R &Entity, double DocNo)
{
    return qe::db::atomically(Trap::plain(), 2, [&]() -> qint16 {
        R stored;
        if (!storedLine(DocNo, Entity.No, stored))
            return 1;
        exec(lineOf(QStringLiteral("delete from %1 where F_DocNo = ? and F_No = ?").arg(m_table),
                    DocNo, Entity.No));
        // Item, place and quantity come from the stored row, since the caller's record supplies
        // only the line number here.
        move(stored, -1, noDay);
        return 1;
    });
}

template <class R> qint16 InventoryLineStore<R>::QueryByID(R &Entity)
{
    return readRecord(
        lineOf(QStringLiteral("select * from %1 where F_DocNo = ? and F_No = ?").arg(m_table),
               Entity.DocNo, Entity.No),
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::error());
}

template <class R> qint16 InventoryLineStore<R>::QueryForPur(QList<R> &lines)
{
    return this->template readList<R>(
        {QStringLiteral("select * from %1 order by F_DocNo, F_No").arg(m_table)}, lines,
        [](const Row &row, R &line) { row.fill(line); }, 2, Trap::error());
}

template <class R> qint16 InventoryLineStore<R>::QueryLines(double DocNo, QList<R> &lines)
{
    return this->template readList<R>(
        {QStringLiteral("select * from %1 where F_DocNo = ? order by F_No").arg(m_table),
         {qe::db::exactNumber(DocNo)}},
        lines, [](const Row &row, R &line) { row.fill(line); }, 2, Trap::error());
}

template class InventoryLineStore<suite::clsIgn1>;
template class InventoryLineStore<suite::clsIge1>;
template class InventoryLineStore<suite::clsWtr1>;

} // namespace suitestore
