/*
 * Keeps the terms lines of purchase change notices in T_CChanges and writes new terms into the
 * purchase order header T_CPurh. A terms line is identified by notice and order number, and
 * ofNoticeAndOrder builds that condition for adding, rewriting and deleting a single line.
 * UpdateCPurh leaves the notice alone and works on the order: the header first, then, for a
 * cancelled order, the MRP quantities of its lines, all inside one transaction.
 */
#include "clsDataCChanges.h"

namespace purchstore {

using core::clsCChanges;
using core::clsCPurh;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString termsLines = QStringLiteral("T_CChanges");

Statement ofNoticeAndOrder(double upNo, double purNo)
{
    return {QStringLiteral("F_UpNo = ? and F_PurNo = ?"), {upNo, purNo}};
}

} // namespace

qint16 clsDataCChanges::QueryRecord(QList<clsCChanges> &objColl, double UpNo)
{
    return readList<clsCChanges>(
        {QStringLiteral("select * from T_CChanges where F_UpNo = ? order by F_PurNo"), {UpNo}},
        objColl, [](const Row &row, clsCChanges &e) { row.fill(e); }, 0, Trap::error());
}

qint16 clsDataCChanges::AddRecord(clsCChanges &Entity)
{
    // The duplicate test uses the same pair that later finds the line, so UpdateRecord and
    // DeleteCChanges meet one line per notice and order.
    const Statement line = ofNoticeAndOrder(Entity.UpNo, Entity.PurNo);
    return guardedAdd(
        {QStringLiteral("select 1 from T_CChanges where %1").arg(line.sql), line.params},
        insertOf(termsLines, Entity), 2, Trap::error(), 0);
}

qint16 clsDataCChanges::UpdateRecord(clsCChanges &Entity, double PurNo)
{
    // The row is chosen by the PurNo argument; Entity.PurNo is neither used for the search nor
    // written.
    return cursorUpdateTested(
        updateOf(termsLines, Entity,
                 {"F_Type", "OldSendMode", "NewSendMode", "OldPayMode", "NewPayMode", "OldPayDay",
                  "NewPayDay", "OldVerMode", "NewVerMode"},
                 ofNoticeAndOrder(Entity.UpNo, PurNo)),
        0, 2);
}

qint16 clsDataCChanges::UpdateCPurh(clsCPurh &Entity)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        Transaction tx(database());
        // The header is written before the lines are read, so a missing order is noticed before
        // any MRP quantity is lowered.
        const qe::db::Cursor header =
            exec({QStringLiteral("update T_CPurh set F_DeliverMode = ?, F_PayMode = ?, "
                                 "F_PayDay = ?, F_VerMode = ?, F_Status = ?, F_Flags = 1 "
                                 "where F_PurNo = ? limit 1"),
                  {Entity.DeliverMode, Entity.PayMode, Entity.PayDay, Entity.VerMode, Entity.Status,
                   Entity.PurNo}});
        if (header.numRowsAffected() < 1) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 0;
        }
        // Starts as true so that a status other than 3, which never looks at the lines, returns 1
        // once the header is written.
        bool hasLines = true;
        if (Entity.Status == 3) {
            // What a cancelled order will no longer bring in is what its lines have not
            // delivered yet; that comes off the MRP quantities of their batches.
            qe::db::Cursor lines =
                exec({QStringLiteral("select F_ProdNo, F_ItemNo, "
                                     "greatest(ifnull(F_PurQty, 0) - ifnull(F_SendQty, 0), 0) "
                                     "as undelivered from T_CPuri where F_PurNo = ? for update"),
                      {Entity.PurNo}});
            hasLines = false;
            while (lines.next()) {
                hasLines = true;
                const Row row(lines);
                // A line of 100 with 30 sent lowers the quantities by 70. With 120 sent, greatest
                // turns -20 into 0, so an over-delivery never raises them; a null quantity counts
                // as 0.
                lowerMrpQuantities(row.value(u"F_ProdNo"), row.text(u"F_ItemNo"),
                                   row.number(u"undelivered"));
            }
        }
        tx.commit();
        return hasLines ? 1 : 0;
    });
}

qint16 clsDataCChanges::DeleteRecord(clsCChanges &Entity)
{
    return cursorDeleteEvery(termsLines, {QStringLiteral("F_UpNo = ?"), {Entity.UpNo}}, 0,
                             Trap::error(), 0);
}

qint16 clsDataCChanges::DeleteCChanges(clsCChanges &Entity)
{
    const Statement line = ofNoticeAndOrder(Entity.UpNo, Entity.PurNo);
    return statementUpdate(
        {QStringLiteral("delete from T_CChanges where %1").arg(line.sql), line.params}, 2,
        Trap::critical());
}

qint16 clsDataCChanges::QueryOldDataView(clsCPurh &Entity)
{
    return readRecord(
        {QStringLiteral("select F_DeliverMode, F_PayMode, F_PayDay, F_VerMode "
                        "from T_CPurh where F_PurNo = ?"),
         {Entity.PurNo}},
        [&](const Row &row) {
            // Only the four terms are taken over; the other fields of Entity stay as the caller
            // set them.
            row.fill(Entity, {"DeliverMode", "PayMode", "PayDay", "VerMode"});
        },
        2, Trap::stop());
}

} // namespace purchstore
