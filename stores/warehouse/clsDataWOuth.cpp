/*
 * Reads and writes the shipping-note headers by handing statements, field lists and failure
 * results to the inherited note store. Full reads share readNote, while QueryByOutNo picks its own
 * columns. UpdateRecord opens its own transaction, because a header and its freight charge have to
 * change together.
 */
#include "clsDataWOuth.h"

namespace stockstore {

using core::clsWOuth;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WOuth");

// A note as the reads give it: everything but its making user and time. The number, and with
// dateStrict the date, take no null.
void readNote(const Row &row, clsWOuth &e, bool dateStrict)
{
    // The month list passes false and so accepts a note without a date; the other three readers
    // pass true.
    if (dateStrict)
        row.fillStrict(e, {"OutNo", "OutDate"});
    else {
        row.fillStrict(e, {"OutNo"});
        row.fill(e, {"OutDate"});
    }
    row.fill(e, {"CustNo", "CustName", "DeliverAddr", "SendMode", "Accno", "OrderType", "DueDate",
                 "TaxDate", "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"});
}

} // namespace

// The letter must stay the one clsDataWOuti::AddFreightCharge uses, or the charge line a posting
// made is not found when its header changes or goes.
clsDataWOuth::clsDataWOuth()
    : FreightNoteStore(headers, QStringLiteral("F_OutNo"), QStringLiteral("F_OutDate"),
                       QStringLiteral("O"))
{
}

qint16 clsDataWOuth::QueryAll(QList<clsWOuth> &collitem)
{
    return readList<clsWOuth>(
        {QStringLiteral("select * from T_WOuth order by F_OutNo")}, collitem,
        [](const Row &row, clsWOuth &e) { readNote(row, e, true); }, 2, Trap::stop());
}

qint16 clsDataWOuth::QueryMaxItem(clsWOuth &maxitem)
{
    return readRecord(
        newestNote(), [&](const Row &row) { readNote(row, maxitem, true); }, 0, Trap::stop());
}

qint16 clsDataWOuth::QueryItemByOutNo(clsWOuth &Entity)
{
    return readRecord(
        noteNumbered(Entity.OutNo), [&](const Row &row) { readNote(row, Entity, true); }, 0,
        Trap::stop());
}

qint16 clsDataWOuth::QueryOutNo(clsWOuth &Entity, qe::OleDate Outdate)
{
    return proposeNumber(Entity.OutNo, Outdate);
}

qe::OleDate clsDataWOuth::QueryDateTime()
{
    // Counted from 1899-12-30, the value 2 is 1900-01-01, which callers must take as a failed
    // read.
    return serverTime(qe::OleDate(2));
}

qint16 clsDataWOuth::AddRecord(clsWOuth &Entity, const QString &strTableName, qint16 Istatus)
{
    // The freight reaches a statement later, when clsDataWOuti posts a line of the note with
    // OutQty above 0.
    return datedAdd(notesCounted(strTableName),
                    insertOf(headers, Entity,
                             {"OutNo", "OutDate", "TableTime", "Tabler", "CustNo", "CustName",
                              "DeliverAddr", "SendMode", "Accno", "OrderType", "DueDate", "TaxDate",
                              "SalerID", "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"}),
                    Entity.OutNo, Entity.OutDate, Istatus != 0, 2, Trap::error(), 2);
}

qint16 clsDataWOuth::UpdateRecord(clsWOuth &Entity, const QString &OutNo)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // The commit comes after both writes, so an error in the freight step does not leave a new
        // header beside the old charge.
        Transaction tx(database());
        exec(updateOf(headers, Entity,
                      {"OutNo", "CustNo", "CustName", "DeliverAddr", "SendMode", "Accno",
                       "OrderType", "DueDate", "TaxDate", "SalerID", "Comments", "Greight",
                       "jrnlMemo", "Attn", "F_Currency"},
                      {QStringLiteral("F_OutNo = ?"), {OutNo}}));
        keepFreightLine(Entity.OutNo, Entity.Greight, Entity.F_Currency);
        tx.commit();
        return 1;
    });
}

qint16 clsDataWOuth::QueryMaxItemDelete(clsWOuth &maxitemdelete, qe::OleDate currentdate)
{
    return readHighestNumber(maxitemdelete.OutNo, currentdate);
}

qint16 clsDataWOuth::DeleteRecord(clsWOuth &Entity, qint16 DeleteStatus,
                                  const QString &strTableName)
{
    // DeleteStatus is taken as given, so the caller settles it beforehand: if QueryMaxItemDelete
    // gives 12 for the date, deleting note 12 passes 1, deleting note 11 does not.
    return deleteNote(Entity.OutNo, Entity.OutDate, DeleteStatus, strTableName, Trap::stop());
}

QVariant clsDataWOuth::QueryLasted12month(QList<clsWOuth> &objcollMonth, const QString &UserId)
{
    // The entries are months, not notes: OutNo 202403 means March 2024 and goes to QueryMonthItem
    // as text, not to a read by note number.
    return appendMonths(objcollMonth, UserId, &clsWOuth::OutNo);
}

qint16 clsDataWOuth::QueryMonthItem(QList<clsWOuth> &objcollMonthItem, const QString &OutMonth,
                                    const QString &UserId)
{
    return appendNotesOfMonth<clsWOuth>(
        objcollMonthItem, OutMonth, UserId,
        [](const Row &row, clsWOuth &e) { readNote(row, e, false); });
}

qint16 clsDataWOuth::QueryByOutNo(clsWOuth &Entity)
{
    return readRecord(
        {QStringLiteral("select F_OutNo, F_OutDate, F_CustNo, F_Tabler, F_TableTime, "
                        "F_DeliverAddr, F_SendMode, F_AccNo from T_WOuth where F_OutNo = ?"),
         {qe::db::exactNumber(Entity.OutNo)}},
        [&](const Row &row) {
            // The making time must not be null here, though the date may be. Fields not named,
            // such as Greight, keep what the caller had in them.
            row.fillStrict(Entity, {"OutNo", "TableTime"});
            row.fill(Entity, {"OutDate", "CustNo", "Tabler", "DeliverAddr", "SendMode", "Accno"});
        },
        2, Trap::stop());
}

qint16 clsDataWOuth::CheckByOutNo(clsWOuth &Entity)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Both conditions must hold, so another customer's note gives 0 just like a missing one;
        // Entity is not changed.
        return exec({QStringLiteral("select 1 from T_WOuth where F_CustNo = ? and F_OutNo = ?"),
                     {Entity.CustNo, qe::db::exactNumber(Entity.OutNo)}})
                       .next()
                   ? 1
                   : 0;
    });
}

} // namespace stockstore
