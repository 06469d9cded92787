/*
 * Reads and writes document headers by number, putting the table name into each SQL text and
 * passing the values as bound parameters. The add, delete and single lookup share one key builder,
 * while the month queries rely on the first six digits of a number being its YYYYMM. The template
 * bodies stay here, so a further record type needs its own instantiation at the end.
 */
#include "InventoryHeaderStore.h"

#include "platform/db/DocumentNumbers.h"
#include "stores/suite/ledger/MonthsOfNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

template <class R>
Statement InventoryHeaderStore<R>::byNumber(const char *text, const R &Entity) const
{
    return {sql(text), {qe::db::exactNumber(Entity.DocNo)}};
}

template <class R> qint16 InventoryHeaderStore<R>::AddRecord(R &Entity, const QString &, qint16)
{
    // The probe looks for the same number the insert would write; the closing 0 is the answer when
    // it finds a row.
    return guardedAdd(byNumber("select 1 from %1 where F_DocNo = ?", Entity),
                      insertOf(m_table, Entity), 2, Trap::error(), 0);
}

template <class R> qint16 InventoryHeaderStore<R>::UpdateRecord(R &Entity)
{
    return cursorUpdateTested(
        updateOf(m_table, Entity,
                 {QStringLiteral("F_DocNo = ?"), {qe::db::exactNumber(Entity.DocNo)}}),
        0, 2);
}

template <class R> qint16 InventoryHeaderStore<R>::DeleteRecord(R &Entity, const QString &)
{
    return statementUpdate(byNumber("delete from %1 where F_DocNo = ?", Entity), 2);
}

template <class R> QVariant InventoryHeaderStore<R>::QueryLasted12month(QList<R> &objcollMonth)
{
    // The month is the only field filled, so these entries are not complete headers.
    return monthListAnswer(this->template readList<R>(
        {newestMonthsOf(tableName().constData(), "F_DocNo", 12)}, objcollMonth,
        [](const Row &row, R &month) { month.DocNo = row.number(u"F_DocNo"); }));
}

template <class R>
qint16 InventoryHeaderStore<R>::QueryMonthItem(QList<R> &objcollMonthItem, double DocNo)
{
    // Number 20240315001 is cut to 202403 and so belongs to that month.
    return this->template readList<R>(
        {sql("select F_DocNo from %1 where left(cast(F_DocNo as char),6) = ?"), {monthText(DocNo)}},
        objcollMonthItem, [](const Row &row, R &doc) { doc.DocNo = row.number(u"F_DocNo"); });
}

template <class R> qint16 InventoryHeaderStore<R>::GetItemByDocNo(R &Entity)
{
    return readRecord(byNumber("select * from %1 where F_DocNo = ?", Entity),
                      [&](const Row &row) { row.fill(Entity); });
}

template <class R> qint16 InventoryHeaderStore<R>::GetLastestItem(R &Entity)
{
    // The one argument of sql() replaces both %1 marks, so the maximum and the row come from the
    // same table.
    return readRecord({sql("select * from %1 where F_DocNo in (select max(F_DocNo) from %1)")},
                      [&](const Row &row) { row.fill(Entity); });
}

template <class R> qint16 InventoryHeaderStore<R>::GetMaxNo(R &Entity, qe::OleDate DocDate)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // For a day without headers max() still yields one row, holding NULL, so the answer then
        // comes from number() and not from the 0 branch.
        qe::db::Cursor q = exec({sql("select max(F_DocNo) as F_DocNo from %1 where F_DocDate = ?"),
                                 {qe::kinds::dateToDb(DocDate)}});
        // The day's sequence is not capped: after a number ending in 999 the window proposes
        // that number plus one, and a number taken by then is renumbered at the save.
        Entity.DocNo = q.next() ? Row(q).number(u"F_DocNo") : 0;
        return 1;
    });
}

template class InventoryHeaderStore<suite::clsOign>;
template class InventoryHeaderStore<suite::clsOige>;
template class InventoryHeaderStore<suite::clsOwtr>;
template class InventoryHeaderStore<suite::clsOmrv>;

} // namespace suitestore
