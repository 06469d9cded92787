/*
 * Stores and finds document headers for three record types with one set of SQL, where m_table
 * supplies the table name and whether F_Approver marks a document as posted. That flag works in
 * two places: writes choose a column list that leaves the approver out, and listings append the
 * condition from listed(). To number a new document, GetMaxId and GetMaxNo read the highest values
 * under lock, and AddRecord then stores the row. Only header rows are handled here; the lines have
 * their own store.
 */
#include "JournalHeaderStore.h"

#include "MonthsOfNumbers.h"
#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// Works for a whole statement and for a bare condition alike, as long as the text holds exactly
// one placeholder, the one for the TransId.
Statement byTransId(const QString &sql, double transId)
{
    return {sql, {qe::db::exactNumber(transId)}};
}

// coalesce makes a NULL approver count as empty. A plain comparison with '' is not true for NULL
// and would hide those waiting documents.
const QString waiting = QStringLiteral("coalesce(F_Approver, '') = ''");

} // namespace

// With the posted flag on and Istatus 0, the insert names its columns and Approver is not among
// them, so a value in Entity.Approver does not reach the table. In the other cases the insert has
// no such list.
template <class R>
qint16 JournalHeaderStore<R>::AddRecord(R &Entity, const QString &, qint16 Istatus)
{
    const Statement insert =
        m_table.approverMarksPosted && Istatus == 0
            ? insertOf(table(), Entity,
                       {"TransId", "Number", "Series", "RefDate", "DueDate", "TaxDate", "Ref1",
                        "Ref2", "Memo", "TransType", "BaseRef", "Indicator", "ProJect",
                        "AotoStorno", "AdjTran", "Tabler"})
            : insertOf(table(), Entity);
    // The existence query runs on the same TransId the insert will write; 2 is the answer for an
    // error, 0 for a TransId already taken.
    return guardedAdd(byTransId(QStringLiteral("select 1 from %1 where F_TransId = ?").arg(table()),
                                Entity.TransId),
                      insert, 2, Trap::error(), 0);
}

// The named columns keep the stored approver as it is, whatever Entity.Approver holds. A new
// header field for vouchers or templates has to be added to both lists, here and in AddRecord, or
// it is not saved.
template <class R> qint16 JournalHeaderStore<R>::UpdateRecord(R &Entity)
{
    const Statement condition = byTransId(QStringLiteral("F_TransId = ?"), Entity.TransId);
    const Statement update =
        m_table.approverMarksPosted
            ? updateOf(table(), Entity,
                       {"TransId", "Number", "Series", "RefDate", "DueDate", "TaxDate", "Ref1",
                        "Ref2", "Memo", "TransType", "BaseRef", "Indicator", "ProJect",
                        "AotoStorno", "AdjTran", "Tabler"},
                       condition)
            : updateOf(table(), Entity, condition);
    return cursorUpdateTested(update, 0, 2);
}

template <class R> qint16 JournalHeaderStore<R>::DeleteRecord(R &Entity, const QString &)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        exec(byTransId(QStringLiteral("delete from %1 where F_TransId = ?").arg(table()),
                       Entity.TransId));
        return 1;
    });
}

template <class R> QVariant JournalHeaderStore<R>::QueryLasted12month(QList<R> &objcollMonth)
{
    return newestMonths(objcollMonth, 12);
}

// The query returns the six-digit month under the name F_Number, so Number holds a month here and
// not a document number: 20240315001 comes back as 202403. No other field is filled.
template <class R> QVariant JournalHeaderStore<R>::newestMonths(QList<R> &objcollMonth, int months)
{
    return monthListAnswer(
        readList<R>({newestMonthsOf(m_table.table, "F_Number", months)}, objcollMonth,
                    [](const Row &row, R &r) { r.Number = row.number(u"F_Number"); }));
}

// The text starts with " and ", so it can only follow an existing where condition.
template <class R> QString JournalHeaderStore<R>::listed() const
{
    return m_table.approverMarksPosted ? QStringLiteral(" and ") + waiting : QString();
}

// Month 202403 becomes the text "202403" and matches numbers such as 20240315001. The records
// carry just TransId and Number; load the full header with GetItemByTransId before passing one to
// UpdateRecord, which would write the unfilled fields too.
template <class R>
qint16 JournalHeaderStore<R>::QueryMonthItem(QList<R> &objcollMonthItem, const double &Number)
{
    return readList<R>({QStringLiteral("select F_TransId, F_Number from %1 "
                                       "where left(F_Number, 6) = ?%2 order by F_Number")
                            .arg(table(), listed()),
                        {monthText(Number)}},
                       objcollMonthItem, [](const Row &row, R &r) {
                           row.fill(r, {"TransId", "Number"});
                       });
}

// Entity is both key and target. The waiting condition is not applied, so a posted document is
// found by its TransId as well.
template <class R> qint16 JournalHeaderStore<R>::GetItemByTransId(R &Entity)
{
    return readRecord(byTransId(QStringLiteral("select * from %1 where F_TransId = ?").arg(table()),
                                Entity.TransId),
                      [&](const Row &row) { row.fill(Entity); });
}

// Latest means the highest F_TransId, not the latest date.
template <class R> qint16 JournalHeaderStore<R>::GetLastestItem(R &Entity)
{
    // "1 = 1" gives the " and " of listed() a where clause to attach to; with an empty listed()
    // the statement is still valid.
    return readRecord({QStringLiteral("select * from %1 where 1 = 1%2 "
                                      "order by F_TransId desc limit 1")
                           .arg(table(), listed())},
                      [&](const Row &row) { row.fill(Entity); });
}

// max() over no rows still yields one row, holding NULL, which is why a date without documents
// counts as found. Posted documents are included, so their numbers are not given out twice. The
// lock lasts until the transaction ends, so the caller keeps one transaction open from this read
// through the add.
template <class R> qint16 JournalHeaderStore<R>::GetMaxNo(R &Entity, const qe::OleDate &RefDate)
{
    return readRecord({QStringLiteral("select max(F_Number) as F_Number from %1 "
                                      "where F_RefDate = ? for update")
                           .arg(table()),
                       {qe::kinds::dateToDb(RefDate)}},
                      [&](const Row &row) { Entity.Number = row.number(u"F_Number"); });
}

template <class R> qint16 JournalHeaderStore<R>::GetMaxId(R &Entity)
{
    return readRecord({QStringLiteral("select max(F_TransId) as F_TransId from %1 for update").arg(table())},
                      [&](const Row &row) { Entity.TransId = row.number(u"F_TransId"); });
}

// The member bodies live in this file, so another record type needs its own instantiation here or
// its store will not link.
template class JournalHeaderStore<suite::clsOjdt>;
template class JournalHeaderStore<suite::clsObtd>;
template class JournalHeaderStore<suite::clsOtrt>;

} // namespace suitestore
