/*
 * Keeps the order change notices and carries an applied notice into the tables that depend on it.
 * A new notice takes its number from a proposal by QueryChkitemiNo, is stored by AddRecord, and
 * after success the counter is moved on by UpdateAddSitemNo. UpdateBOrderiRecord then applies it,
 * writing three order tables and the notice's approval in one transaction. Most methods trap
 * database errors and turn them into 0, which several also return on success.
 */
#include "clsDataBOrdChange.h"

#include "platform/db/MonthList.h"
#include "stores/common/ApprovalStamp.h"

namespace salesstore {

using core::clsBOrdChange;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using qe::kinds::dateToDb;
using storecommon::ApprovalStamp;

namespace {

// The numbering helpers find the notices through this description, so the proposal, the add, the
// counter and the delete all work on the same table and number column.
const qe::db::NumberedTable notices{QStringLiteral("T_BOrdChange"), QStringLiteral("T_BOrdChange"),
                                    QStringLiteral("F_upNo")};

} // namespace

qint16 clsDataBOrdChange::QueryQty()
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select count(*) from T_BOrderi i "
                                 "join T_BOrdChange c on c.F_ProdNo = i.F_ProdNo "
                                 "where c.F_NewQty = i.F_OutQty and c.F_NewQty > 0")});
        // The trap reserves 0 for an error, so "none" has to be reported as 2.
        return q.next() && q.value(0).toLongLong() > 0 ? 1 : 2;
    });
}

double clsDataBOrdChange::QueryNewQty(double ProdNo)
{
    double shipped = 0;
    // The line number is text, so it is sorted as a number first: "2" comes before "10", which
    // plain text order would reverse. The text itself then settles ties such as "2" and "02".
    readRecord(
        {QStringLiteral("select F_OutQty from T_BOrderi where F_ProdNo = ? "
                        "order by F_OrderNo, cast(F_No as signed), F_No"),
         {ProdNo}},
        [&](const Row &row) {
            // A line without a shipped quantity fails the read like any database error.
            if (row.isNull(u"F_OutQty"))
                throw qe::db::DbError::invalidUseOfNull();
            shipped = row.number(u"F_OutQty");
        },
        0, Trap::error());
    return shipped;
}

qint16 clsDataBOrdChange::UpdateBOrderiRecord(clsBOrdChange &Entity, double ProdNo,
                                              const QString &Username, qint16 status, qint16 i)
{
    Q_UNUSED(i);
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // The transaction is opened before the check so that the check and the writes belong
        // together. An error before the commit leaves none of the writes in place, and the trap
        // reports 0.
        Transaction tx(database());
        // This test must stay ahead of the writes: refusing a batch without a review row commits
        // the transaction, which is harmless only while nothing has been written.
        if (!exec({QStringLiteral("select 1 from T_POrderChk where F_ProdNo = ? limit 1"),
                   {ProdNo}})
                 .next()) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 2;
        }
        // Every write sets the notice's values outright and the balance is worked out afresh
        // from them, so a notice applied already is simply applied again: the figures come out
        // the same and the approver and time become those of this application.
        if (status >= 0 && status <= 2) {
            // Converted once, so that the review, the requirement and the order line all get the
            // same date value. A status outside 0 to 2 skips this whole block and goes straight to
            // the approval stamp.
            const QVariant newDate = dateToDb(Entity.NewDate);
            // The review takes the new quantity and date alone; the requirement row after it also
            // gets a balance. For a new quantity of 100 with 30 shipped and 5 returned, that
            // balance is 100 - 30 + 5 = 75. A null shipped or returned quantity counts as 0, as
            // otherwise the whole balance would become null.
            exec({QStringLiteral("update T_POrderChk set F_OrderCount = ?, F_DeliverDate = ? "
                                 "where F_ProdNo = ?"),
                  {Entity.NewQty, newDate, ProdNo}});
            // The open balance from the new quantity: less shipped, plus returned.
            exec({QStringLiteral("update T_POrder set F_OrdQty = ?, "
                                 "F_BalQty = ? - ifnull(F_OutQty, 0) + ifnull(F_OutBkQty, 0), "
                                 "F_DeliverDate = ?, F_Status = ? where F_ProdNo = ?"),
                  {Entity.NewQty, Entity.NewQty, newDate, status, ProdNo}});
            // The order line is the one place here that takes the spare quantity, and it is
            // flagged as changed with F_Flags = 1.
            exec({QStringLiteral("update T_BOrderi set F_OrdQty = ?, F_DeliverDate = ?, "
                                 "F_BkQty = ?, F_Flags = 1, F_Status = ? where F_ProdNo = ?"),
                  {Entity.NewQty, newDate, Entity.NewBkQty, status, ProdNo}});
        }
        // Runs for any status. The notice is matched by both batch and number, and its flag is set
        // in the same statement as the approver and time.
        exec(ApprovalStamp(ApprovalStamp::Step::Approval, Username)
                 .update(QStringLiteral("T_BOrdChange"),
                         {QStringLiteral("F_ProdNo = ? and F_upNo = ?"), {ProdNo, Entity.UpNo}},
                         QStringLiteral("F_Flags = 1")));
        tx.commit();
        return 1;
    });
}

qint16 clsDataBOrdChange::UpdateRecord(clsBOrdChange &Entity)
{
    // The number serves as the key and is not among the columns, so a notice cannot be renumbered
    // here.
    return cursorUpdateTested(
        updateOf(QStringLiteral("T_BOrdChange"), Entity,
                 {"ProdNo",      "ItemNo",      "CustNo",    "OldQty",  "NewQty", "Oldate",
                  "NewDate",     "OldBkQty",    "NewBkQty",  "QtyUp",   "DateUp", "ItemUp",
                  "Other",       "UpCause",     "UpDesc",    "PurDesc", "WhDesc", "SgDesc",
                  "EgDesc",      "BsDecide",    "Burden",    "Deal",    "Tabler", "TableTime",
                  "OldcorderNo", "NewcorderNo", "NewcustNo", "Flags",   "Cancel"},
                 {QStringLiteral("F_upNo = ?"), {Entity.UpNo}}),
        2, 0);
}

qint16 clsDataBOrdChange::QueryMonthDate(QList<clsBOrdChange> &objColl)
{
    // The select cuts dates to their year and month, so 2024-03-15 and 2024-03-20 both give
    // 2024-03 and distinct leaves one. newestMonths builds the final select from that, and the
    // result lands in the record's Update field.
    readList<clsBOrdChange>(
        qe::db::newestMonths(
            {QStringLiteral("select distinct left(F_UpDate,7) as m from T_BOrdChange")},
            QStringLiteral("F_UpDate")),
        objColl, [](const Row &row, clsBOrdChange &e) { row.fill(e, {"Update"}); }, 0,
        Trap::error());
    return 0;
}

qint16 clsDataBOrdChange::QueryTF()
{
    // A number already given today yields 2 and a day without one yields 1, leaving 0 for the
    // trap.
    return trapped(Trap::error(), 0, [&]() -> qint16 { return numberedToday(notices) ? 2 : 1; });
}

QVariant clsDataBOrdChange::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    // The 1 merely satisfies the trap's signature and is dropped; the caller reads the proposal
    // from objQitemh.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        todaysCounter(notices, objQitemh);
        return 1;
    });
    return {};
}

qint16 clsDataBOrdChange::QueryUpNo(QList<clsBOrdChange> &objColl)
{
    // Rows read before a failing one may already be in the list, and the returned 0 does not tell
    // a complete list from one cut short.
    readList<clsBOrdChange>(
        {QStringLiteral("select F_upNo, F_UpDate from T_BOrdChange order by F_upNo desc")}, objColl,
        [](const Row &row, clsBOrdChange &e) {
            // A notice without a number or a date cannot be listed: it ends the list as an error.
            row.fillStrict(e, {"UpNo", "Update"});
        },
        0, Trap::error());
    return 0;
}

qint16 clsDataBOrdChange::QueryRecord(clsBOrdChange &Entity)
{
    // Maker and making time are not read: the record keeps what the caller put there.
    readRecord(
        {QStringLiteral("select * from T_BOrdChange where F_upNo = ?"), {Entity.UpNo}},
        [&](const Row &row) {
            row.fill(Entity,
                     {"UpNo",        "Update",      "ProdNo",    "ItemNo",   "CustNo",  "OldQty",
                      "NewQty",      "OldBkQty",    "NewBkQty",  "Oldate",   "NewDate", "QtyUp",
                      "DateUp",      "ItemUp",      "Other",     "UpCause",  "UpDesc",  "PurDesc",
                      "WhDesc",      "SgDesc",      "EgDesc",    "BsDecide", "Burden",  "Deal",
                      "OldcorderNo", "NewcorderNo", "NewcustNo", "Flags",    "Cancel"});
        },
        0, Trap::error());
    return 0;
}

QVariant clsDataBOrdChange::UpdateAddSitemNo()
{
    // Call this after AddRecord has returned 1. It is a separate step with its own trap, and a
    // failure here is not visible in the return value.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        advanceCounter(notices);
        return 1;
    });
    return {};
}

qint16 clsDataBOrdChange::AddRecord(clsBOrdChange &Entity)
{
    // Every column but the approval, which only applying the notice writes.
    return numberedAdd(notices, Entity.UpNo, insertOf(QStringLiteral("T_BOrdChange"), Entity));
}

qint16 clsDataBOrdChange::DeleteRecord(clsBOrdChange &Entity)
{
    // A notice that was not there and a database error give the same 0, so the caller cannot tell
    // them apart by the code.
    return trapped(Trap::error(), 0,
                   [&]() -> qint16 { return deleteNumbered(notices, Entity.UpNo) ? 1 : 0; });
}

} // namespace salesstore
