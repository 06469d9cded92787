/*
 * Stores, stamps, transfers, deletes and looks up the note headers in t_wsafeh. Adding and
 * deleting both reach the day row through notesCounted, so a note has to be deleted under the
 * counter name it was added with. The stamps change the header alone, while a transfer carries one
 * item's quantity on into the stock and MRP tables. The month list gives the keys by which the
 * notes of one month are then read.
 */
#include "clsDataWSafeh.h"

#include "stores/common/ApprovalStamp.h"

namespace stockstore {

using core::clsWSafeh;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using storecommon::ApprovalStamp;

namespace {

const QString notes = QStringLiteral("t_wsafeh");

// The date-keyed day rows of the notes, under the counter name the window passes.
qe::db::NumberedTable notesCounted(const QString &counterName)
{
    return {counterName, notes, QStringLiteral("F_CoNo"), QStringLiteral("F_CoDate")};
}

// What a note read gives: its number, date and people and its flag, not its times.
const QString noteColumns =
    QStringLiteral("F_CoNo, F_CoDate, F_Tabler, F_Checker, F_Approve, F_Flags");

// Takes the same six fields that noteColumns selects, so a field added to one must be added to the
// other. Both reads of a single note use the pair.
void readNote(const Row &row, clsWSafeh &e)
{
    row.fill(e, {"CoNo", "CoDate", "Tabler", "Checker", "Approve", "Flags"});
}

} // namespace

qint16 clsDataWSafeh::AddRecord(clsWSafeh &Entity, const QString &strTableName, qint16 Istatus)
{
    // Only these four fields are written. The check, approval and flag columns start at their
    // table defaults until UpdateRecord sets them.
    return datedAdd(notesCounted(strTableName),
                    insertOf(notes, Entity, {"CoNo", "CoDate", "Tabler", "TablerTime"}),
                    Entity.CoNo, Entity.CoDate, Istatus != 0);
}

qint16 clsDataWSafeh::UpdateRecord(clsWSafeh &Entity, qint16 UpdateCondition,
                                   core::clsWSafei &entity2)
{
    const QVariant note = qe::db::exactNumber(Entity.CoNo);
    const auto stamp = [&](ApprovalStamp::Step step, const QString &name, qe::OleDate when) {
        return statementUpdate(
            ApprovalStamp(step, name, when).update(notes, {QStringLiteral("F_CoNo = ?"), {note}}),
            2);
    };
    using Step = ApprovalStamp::Step;
    switch (UpdateCondition) {
    case 1:
        return stamp(Step::Check, Entity.Checker, Entity.CheckerTime);
    case 2:
        return stamp(Step::Approval, Entity.Approve, Entity.ApproveTime);
    case 4: // a withdrawn time is the empty date
        // The name handed over is again Entity.Checker, so the caller must set it to what a
        // withdrawn note should carry.
        return stamp(Step::Check, Entity.Checker, qe::OleDate());
    case 5:
        return stamp(Step::Approval, Entity.Approve, qe::OleDate());
    case 3:
        // The flag and the item's quantities share one transaction, so neither is stored without
        // the other. Each call transfers one line: a note of three lines takes three calls, and a
        // failure in the second leaves the first transferred and the flag set.
        return trapped(Trap::error(), 2, [&]() -> qint16 {
            // The quantity comes before the item to suit the two MRP updates; the insert below
            // needs the opposite order and so lists its own values.
            const Params item{entity2.SafeQty, entity2.ItemNo};
            Transaction tx(database());
            exec({QStringLiteral("update t_wsafeh set F_Flags = ? where F_CoNo = ?"),
                  {Entity.Flags, note}});
            // The note's quantity replaces the stored one and is not added to it: 40 in stock
            // records and 25 on the note leaves 25. An item without a row gets one, whereas the
            // MRP updates change only rows that exist.
            exec({QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty) values (?, ?) "
                                 "on duplicate key update F_SafeQty = values(F_SafeQty)"),
                  {entity2.ItemNo, entity2.SafeQty}});
            exec({QStringLiteral("update T_PMrph set F_SafeQty = ? where F_ItemNo = ?"), item});
            exec({QStringLiteral("update T_PMrpi set F_SafeQty = ? where F_ItemNo = ?"), item});
            tx.commit();
            return 1;
        });
    default:
        return 1;
    }
}

qint16 clsDataWSafeh::DeleteRecord(clsWSafeh &Entity, const QString &strTableName)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const qe::db::NumberedTable t = notesCounted(strTableName);
        // Only the day's highest number goes back to the counter; an earlier one leaves a gap.
        deleteDatedHighest(t, Entity.CoNo, Entity.CoDate);
        return 1;
    });
}

QVariant clsDataWSafeh::QueryLasted12month(QList<clsWSafeh> &objcollMonth)
{
    // Records whether this call added a month, since the list may already hold entries and the
    // read ends with 1 even when it finds no rows.
    bool appended = false;
    const qint16 result = trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Duplicates are dropped before the limit applies, so the result is twelve months and not
        // twelve notes: 202403150001 and 202403150002 together give 202403.
        qe::db::Cursor q =
            exec({QStringLiteral("select distinct left(F_CoNo,6) as F_Month from t_wsafeh "
                                 "order by F_Month desc limit 0,12")});
        while (q.next()) {
            const Row row(q);
            // A null month ends the read with an error instead of passing as month zero. Months
            // appended before it stay in the list.
            if (row.isNull(u"F_Month"))
                throw DbError::invalidUseOfNull();
            clsWSafeh month;
            month.CoNo = row.number(u"F_Month");
            objcollMonth.append(month);
            appended = true;
        }
        return 1;
    });
    if (result == 2)
        return QVariant(qint16(2));
    return appended ? QVariant(qint16(1)) : QVariant();
}

qint16 clsDataWSafeh::QueryMonthItem(QList<clsWSafeh> &objcollMonthItem, double CoNo)
{
    // The month is passed as text because left() yields text. The query sets no order, so callers
    // must not count on one.
    return readList<clsWSafeh>(
        {QStringLiteral("select F_CoNo from t_wsafeh where left(F_CoNo,6) = ?"),
         {QString::number(qe::db::exactNumber(CoNo))}},
        objcollMonthItem, [](const Row &row, clsWSafeh &e) { row.fill(e, {"CoNo"}); }, 2,
        Trap::plain());
}

qint16 clsDataWSafeh::GetItemByCoNo(clsWSafeh &Entity)
{
    return readRecord({QStringLiteral("select %1 from t_wsafeh where F_CoNo = ?").arg(noteColumns),
                       {qe::db::exactNumber(Entity.CoNo)}},
                      [&](const Row &row) { readNote(row, Entity); });
}

qint16 clsDataWSafeh::GetLastestItem(clsWSafeh &Entity)
{
    // The newest note is the one with the highest number, whatever its date.
    return readRecord(
        {QStringLiteral("select %1 from t_wsafeh order by F_CoNo desc limit 1").arg(noteColumns)},
        [&](const Row &row) { readNote(row, Entity); });
}

} // namespace stockstore
