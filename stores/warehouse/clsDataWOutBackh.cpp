/*
 * Reads and writes the header rows of sales-return notes, leaving the numbering, day rows, month
 * lists and deletion to FreightNoteStore, which the constructor tells the table, the number and
 * date columns and the charge letter. Reads go through one row reader that is stricter for a
 * single note than for a month's list. Adding hands the base class a function that builds the
 * insert, while rewriting runs its own transaction so that header and freight charge change
 * together.
 */
#include "clsDataWOutBackh.h"

#include "platform/db/ServerClock.h"

namespace stockstore {

using core::clsWOutBackh;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WOutBackh");

// A whole note. The number takes no null, nor, with datesStrict, the return and making dates.
void readNote(const Row &row, clsWOutBackh &e, bool datesStrict)
{
    // The reads of one note ask for strict dates; the month list does not, so an old note without
    // a making date can still be listed there.
    if (datesStrict)
        row.fillStrict(e, {"Outbkno", "OutBkDate", "TableDate"});
    else {
        row.fillStrict(e, {"Outbkno"});
        row.fill(e, {"OutBkDate", "TableDate"});
    }
    row.fill(e, {"Tabler", "CustNo", "CustName", "DeliverAddr", "Delivery", "Accno", "OrderType",
                 "DueDate", "TaxDate", "SalerID", "Comments", "Greight", "jrnlMemo", "Attn",
                 "F_Currency"});
}

} // namespace

clsDataWOutBackh::clsDataWOutBackh()
    : FreightNoteStore(headers, QStringLiteral("F_OutbkNo"), QStringLiteral("F_OutBkDate"),
                       QStringLiteral("B"))
{
}

qint16 clsDataWOutBackh::QueryMaxItem(clsWOutBackh &maxitem)
{
    return readRecord(
        newestNote(), [&](const Row &row) { readNote(row, maxitem, true); }, 0, Trap::stop());
}

qint16 clsDataWOutBackh::QueryOutbkno(clsWOutBackh &Entity, qe::OleDate Outbkdate)
{
    return proposeNumber(Entity.Outbkno, Outbkdate);
}

qe::OleDate clsDataWOutBackh::QueryDateTime()
{
    return serverTime(qe::OleDate());
}

qint16 clsDataWOutBackh::AddRecord(clsWOutBackh &Entity, const QString &strTableName,
                                   qint16 Istatus)
{
    // The insert is built inside the function handed over, from a copy of the record. The server
    // time therefore lands in the new row while the caller's TableDate stays as it was.
    return datedAdd(
        notesCounted(strTableName),
        [&] {
            // The making time is the moment of the add, whatever the record holds.
            clsWOutBackh note = Entity;
            note.TableDate = qe::db::GetServerTime(database());
            return insertOf(headers, note,
                            {"Outbkno", "OutBkDate", "Tabler", "TableDate", "CustNo", "CustName",
                             "DeliverAddr", "Delivery", "Accno", "OrderType", "DueDate", "TaxDate",
                             "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"});
        },
        Entity.Outbkno, Entity.OutBkDate, Istatus != 0, 0, Trap::error(), 0);
}

qint16 clsDataWOutBackh::UpdateRecord(clsWOutBackh &Entity, const QString &OutBkno)
{
    // OutBkno finds the stored row and Entity.Outbkno is what gets written, so the two differ when
    // a note is renumbered. The row is locked first, and whether it was found decides the result.
    // TableDate is missing from the rewritten columns, which keeps the making time.
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        Transaction tx(database());
        const Statement stored{QStringLiteral("F_OutbkNo = ?"), {OutBkno}};
        const bool found =
            exec({QStringLiteral("select 1 from T_WOutBackh where %1 for update").arg(stored.sql),
                  stored.params})
                .next();
        if (found)
            exec(updateOf(headers, Entity,
                          {"Outbkno", "OutBkDate", "Tabler", "CustNo", "CustName", "DeliverAddr",
                           "Delivery", "Accno", "OrderType", "DueDate", "TaxDate", "SalerID",
                           "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"},
                          stored));
        // Runs inside the same transaction as the header update, so a failure here also takes back
        // the rewritten header. It goes by the record's new number, not by OutBkno.
        keepFreightLine(Entity.Outbkno, Entity.Greight, Entity.F_Currency);
        tx.commit();
        return found ? 1 : 0;
    });
}

qint16 clsDataWOutBackh::QueryMaxItemDelete(clsWOutBackh &maxitemdelete, qe::OleDate currentdate)
{
    return readHighestNumber(maxitemdelete.Outbkno, currentdate);
}

qint16 clsDataWOutBackh::DeleteRecord(clsWOutBackh &Entity, qint16 DeleteStatus,
                                      const QString &strTableName)
{
    return deleteNote(Entity.Outbkno, Entity.OutBkDate, DeleteStatus, strTableName, Trap::error());
}

QVariant clsDataWOutBackh::QueryLasted12month(QList<clsWOutBackh> &objcollMonth,
                                              const QString &UserId)
{
    return appendMonths(objcollMonth, UserId, &clsWOutBackh::Outbkno);
}

qint16 clsDataWOutBackh::QueryMonthItem(QList<clsWOutBackh> &objcollMonthItem,
                                        const QString &OutMonth, const QString &UserId)
{
    // Loose dates here: a null return or making date does not end the whole list.
    return appendNotesOfMonth<clsWOutBackh>(
        objcollMonthItem, OutMonth, UserId,
        [](const Row &row, clsWOutBackh &e) { readNote(row, e, false); });
}

qint16 clsDataWOutBackh::GetItem(clsWOutBackh &Entity)
{
    // An error gives 2 because 0 already means that no note has the number.
    return readRecord(
        noteNumbered(Entity.Outbkno), [&](const Row &row) { readNote(row, Entity, true); }, 2,
        Trap::stop());
}

} // namespace stockstore
