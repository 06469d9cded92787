/*
 * Keeps the material lines of an order batch in T_PMrpi, one row per batch and item, and answers
 * queries on them, at times together with the batch's header in T_PMrph or the item data in
 * T_EItem. The methods share no state but the database: each builds a statement, binds its values
 * and hands it to a helper such as readList or trapped, which yields the result code. Releasing
 * stock reservations takes several statements that depend on each other, so those paths run in one
 * transaction through whenPresent. Codes differ by method: AddRecord answers 1 when done, while
 * UpdatePMrpiStatus answers 0, so check the method before testing its result.
 */
#include "clsDataPMrpi.h"

#include "StillToBuy.h"
#include "platform/runtime/NumberText.h"

#include "platform/db/DocumentNumbers.h"

namespace planstore {

using core::clsEBom;
using core::clsEItem;
using core::clsPMrph;
using core::clsPMrpi;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// Gives the reservations the condition selects back to their items' stock not tied to a batch
// (adding a totals row where the item has none) and deletes them: two statements however many.
const QString giveBack =
    QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                   "select s.F_ItemNo, 0, s.F_ReduceQty, 0 from T_WStockQtys s where %1 "
                   "on duplicate key update F_NoPoStockQty = T_WStockQtyh.F_NoPoStockQty + "
                   "values(F_NoPoStockQty)");

// The condition of one line: its batch and item.
Statement lineKey(const clsPMrpi &line)
{
    // The parameters stand in the order of the placeholders, batch then item. A statement with
    // placeholders of its own before this condition must put their values in front of these.
    return {QStringLiteral("F_ProdNo = ? and F_ItemNo = ?"),
            {exactNumber(line.ProdNo), line.ItemNo}};
}

// Runs the work whole or absent. The work answers whether there was anything to change; when
// there was not, the operation answers 0 having written nothing, and a caller's transaction
// that it joined goes on.
qint16 whenPresent(const Trap &trap, const std::function<bool()> &work)
{
    // Set by the work and read after the transaction. It keeps "nothing to change" apart from a
    // failure: the work still ends with 1 when nothing was there, so a joined transaction does not
    // take it for an error.
    bool present = false;
    const qint16 done = qe::db::atomically(trap, 0, [&]() -> qint16 {
        present = work();
        return 1;
    });
    // Absent rows give present = false and done = 1, hence 0. A failure gives done = 0, hence 0 as
    // well, so the caller cannot tell the two apart by the code.
    return present ? done : 0;
}

// A status that is empty counts as 0, so such a row is open.
const QString openStatus = QStringLiteral("coalesce(F_Status, 0) not in (2, 3)");

} // namespace

// Inserts the line or, when the unique key already holds one, overwrites its quantities and lead
// time, so a repeated run does not fail on a duplicate. The status is not among the columns
// written: an existing line keeps the one it has.
qint16 clsDataPMrpi::AddRecord(clsPMrpi &Entity)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        exec(
            {QStringLiteral("insert into T_PMrpi (F_ProdNo, F_ItemNo, F_Dosage, F_Waste, "
                            "F_SafeQty, F_RequestQty, F_LeadTime) values (?, ?, ?, ?, ?, ?, ?) "
                            "on duplicate key update F_Dosage = values(F_Dosage), "
                            "F_Waste = values(F_Waste), F_SafeQty = values(F_SafeQty), "
                            "F_RequestQty = values(F_RequestQty), F_LeadTime = values(F_LeadTime)"),
             {exactNumber(Entity.ProdNo), Entity.ItemNo, Entity.Dosage, Entity.Waste,
              Entity.SafeQty, Entity.RequestQty, Entity.LeadTime}});
        return 1;
    });
}

// StrStatus chooses what GoodsNo means: with "1" it is a product whose parts list is read, with
// "2" it is a batch number as text whose stored lines are read. Text that is no number converts to
// 0 and so looks for batch 0.
qint16 clsDataPMrpi::QueryItemNo(QList<clsEBom> &objColl, const QString &GoodsNo,
                                 const QString &StrStatus)
{
    if (StrStatus == QStringLiteral("1"))
        return readList<clsEBom>(
            {QStringLiteral("select b.F_GoodsNo, b.F_PartNo, b.F_Dosage, b.F_Waste, b.F_LeadDay "
                            "from T_EBom b join T_EBomCheck c on c.F_GoodsNo = b.F_GoodsNo "
                            "where b.F_GoodsNo = ? and c.F_Approve <> ''"),
             {GoodsNo}},
            objColl, [](const Row &row, clsEBom &e) { row.fill(e); });
    if (StrStatus == QStringLiteral("2"))
        return readList<clsEBom>(
            {QStringLiteral("select * from T_PMrpi where F_ProdNo = ? order by F_ItemNo"),
             {exactNumber(GoodsNo.toDouble())}},
            objColl, [](const Row &row, clsEBom &e) {
                // Stored lines travel in the parts-list type, so two fields carry other content
                // here: GoodsNo holds the safety quantity and Remark the requested quantity, both
                // as text. An empty column becomes "0".
                e.GoodsNo = row.isNull(u"F_SafeQty") ? QStringLiteral("0")
                                                     : qe::numberText(row.number(u"F_SafeQty"));
                e.PartNo = row.text(u"F_ItemNo");
                e.Remark = row.isNull(u"F_RequestQty")
                               ? QStringLiteral("0")
                               : qe::numberText(row.number(u"F_RequestQty"));
                e.Dosage = row.number(u"F_Dosage");
                e.Waste = row.number(u"F_Waste");
                e.LeadDay = row.int16(u"F_LeadTime");
            });
    // Any other StrStatus answers 1 and leaves the list as it was.
    return 1;
}

// Returns one item's reservation in the batch to the stock not tied to a batch. Answers 1 when a
// reservation was released, 0 when there was none or on an error.
qint16 clsDataPMrpi::ReleaseReservation(double ProdNo, const QString &ItemNo)
{
    const Params pair{exactNumber(ProdNo), ItemNo};
    const QString condition = QStringLiteral("s.F_ProdNo = ? and s.F_ItemNo = ?");
    return whenPresent(Trap::plain(), [&] {
        // The lock holds the reservation until the transaction ends, so the quantity given back is
        // the quantity of the row then deleted.
        Cursor r =
            exec({QStringLiteral("select 1 from T_WStockQtys s where %1 for update").arg(condition),
                  pair});
        if (!r.next())
            return false;
        // This must come before the delete, because it reads its quantities from the rows the
        // delete removes. With 50 free and 30 reserved, the item's total becomes 80; an item
        // without a totals row gets one with 30.
        exec({giveBack.arg(condition), pair});
        exec({QStringLiteral("delete s from T_WStockQtys s where %1").arg(condition), pair});
        return true;
    });
}

qint16 clsDataPMrpi::DeleteAllPMrpiRecord(double ProdNo)
{
    const QVariant batch = exactNumber(ProdNo);
    // The reservations of the batch's lines: the product's own stays.
    const QString lines = QStringLiteral("s.F_ProdNo = ? and s.F_ItemNo in "
                                         "(select i.F_ItemNo from T_PMrpi i where i.F_ProdNo = ?)");
    // A batch without lines answers 0, so a caller's transaction that rewrites the lines goes on.
    return whenPresent(Trap::error(), [&] {
        // Tests for lines, not for reservations: a batch with lines but nothing reserved is still
        // deleted and answers 1.
        Cursor q =
            exec({QStringLiteral("select 1 from T_PMrpi where F_ProdNo = ? for update"), {batch}});
        if (!q.next())
            return false;
        // The order of the three statements matters. The first reads the reservations the second
        // deletes, and both find their items through T_PMrpi, so the lines themselves go last.
        exec({giveBack.arg(lines), {batch, batch}});
        exec({QStringLiteral("delete s from T_WStockQtys s where %1").arg(lines), {batch, batch}});
        exec({QStringLiteral("delete from T_PMrpi where F_ProdNo = ?"), {batch}});
        return true;
    });
}

// Selects by batch number, optionally narrowed by item. When stillToBuy yields no statement, the
// answer is 0 and nothing is read.
qint16 clsDataPMrpi::QueryByIDForPur(QList<clsPMrpi> &colPMrpi, double dblStart, double dblEnd,
                                     qint16 intCnt, const QString &strItemNo)
{
    const auto s = stillToBuy(QStringLiteral("T_PMrpi"), QStringLiteral("F_RequestQty"),
                              QStringLiteral("F_ProdNo"), exactNumber(dblStart),
                              exactNumber(dblEnd), intCnt, strItemNo);
    return s ? readList(*s, colPMrpi) : 0;
}

// The same selection as by batch number, but the bounds apply to F_DeliverDate and no item is
// passed.
qint16 clsDataPMrpi::QueryByDeliverDate(QList<clsPMrpi> &colPMrpi, const qe::OleDate &datStart,
                                        const qe::OleDate &datEnd, qint16 intCnt)
{
    const auto s = stillToBuy(QStringLiteral("T_PMrpi"), QStringLiteral("F_RequestQty"),
                              QStringLiteral("F_DeliverDate"), datStart.toDateTime(),
                              datEnd.toDateTime(), intCnt);
    return s ? readList(*s, colPMrpi) : 0;
}

// Lists the batch's lines in status 2 or 3, the complement of openStatus; a line with an empty
// status is left out. Only the item, status and requested quantity are filled.
qint16 clsDataPMrpi::QueryPMrpiStatus(QList<clsPMrpi> &objColl, double ProdNo)
{
    return readList<clsPMrpi>(
        {QStringLiteral("select F_ItemNo, F_Status, F_RequestQty from T_PMrpi "
                        "where F_ProdNo = ? and F_Status in (2, 3) order by F_ItemNo"),
         {exactNumber(ProdNo)}},
        objColl,
        [](const Row &row, clsPMrpi &e) {
            row.fill(e, {"ItemNo", "Status", "RequestQty"});
        },
        0, Trap::error());
}

qint16 clsDataPMrpi::UpdatePMrpiStatus(clsPMrpi &Entity)
{
    // The business class turns this 0 into the window's "go on"; an error answers 2 so that
    // a failed line stops the window instead of passing for done.
    const Statement key = lineKey(Entity);
    // The new status is bound first because its placeholder precedes those of the key.
    const qint16 r =
        statementUpdate({QStringLiteral("update T_PMrpi set F_Status = ? where ") + key.sql,
                         Params{Entity.Status} + key.params},
                        2);
    // Success is turned from 1 into 0 and other codes pass unchanged, so here 0 means done.
    return r == 1 ? 0 : r;
}

// Changes the header, not the lines, and finds it by batch number alone; Entity.ItemNo plays no
// part.
qint16 clsDataPMrpi::UpdatePMrphStatus(clsPMrph &Entity)
{
    return cursorUpdateTested({QStringLiteral("update T_PMrph set F_Status = ? where F_ProdNo = ?"),
                               {Entity.Status, exactNumber(Entity.ProdNo)}},
                              0, 0);
}

// The key comes from the same Entity as the new values, so a line cannot be moved to another batch
// or item this way: a changed ItemNo addresses a different line.
qint16 clsDataPMrpi::UpdateRecord(clsPMrpi &Entity)
{
    return cursorUpdateTested(updateOf(QStringLiteral("T_PMrpi"), Entity, lineKey(Entity)), 2, 0);
}

// ProdNo and ItemNo must be set on entry. The key is built before the read, since the fill then
// overwrites Entity.
qint16 clsDataPMrpi::QueryByID(clsPMrpi &Entity)
{
    const Statement key = lineKey(Entity);
    return readRecord({QStringLiteral("select * from T_PMrpi where ") + key.sql, key.params},
                      [&](const Row &row) { row.fill(Entity); });
}

// Finds the quantity to buy for an item of a batch, whether it is the batch's product or one of
// its materials, and adds the item's descriptive data.
qint16 clsDataPMrpi::GetRecordByCondition(clsEItem &objEItem, clsPMrph &Entity)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        const Params pair{exactNumber(Entity.ProdNo), Entity.ItemNo};
        Cursor h = exec({QStringLiteral("select F_PlanPurQty from T_PMrph where F_ProdNo = ? "
                                        "and F_ItemNo = ? and F_PlanPurQty > 0"),
                         pair});
        if (h.next()) {
            // PlanPurQty carries the result from either table. If the header has 0 and the item's
            // line requests 40, the header query finds nothing and PlanPurQty becomes 40.
            Entity.PlanPurQty = Row(h).number(u"F_PlanPurQty");
        } else {
            Cursor i = exec({QStringLiteral("select F_RequestQty from T_PMrpi where F_ProdNo = ? "
                                            "and F_ItemNo = ? and F_RequestQty > 0"),
                             pair});
            if (!i.next())
                return 0;
            Entity.PlanPurQty = Row(i).number(u"F_RequestQty");
        }
        Cursor m = exec({QStringLiteral("select F_Type, F_ItemName, F_ItemDesc, F_Unit from "
                                        "T_EItem where F_ItemNo = ?"),
                         {Entity.ItemNo}});
        // An item missing from T_EItem leaves objEItem untouched, and the answer is still 1
        // because the quantity was found.
        if (m.next())
            Row(m).fill(objEItem, {"F_Type", "ItemName", "ItemDesc", "Unit"});
        return 1;
    });
}

// Collects the items of a batch with a quantity above 0: the product goes into Entity.ItemNo, the
// materials are appended to objColl. Without a matching header, Entity.ItemNo keeps its former
// value.
qint16 clsDataPMrpi::GetItemNoByProdNo(QList<clsPMrpi> &objColl, clsPMrph &Entity)
{
    // Lives outside the trapped body so that what was found before a failure is still known
    // afterwards.
    qint16 reached = 0;
    const QVariant batch = exactNumber(Entity.ProdNo);
    // Must differ from 0 and 1, the two values the body itself returns.
    const qint16 failed = -1;
    const qint16 r = trapped(Trap::error(), failed, [&]() -> qint16 {
        reached = 0;
        Cursor h = exec({QStringLiteral("select F_ItemNo from T_PMrph where F_ProdNo = ? "
                                        "and F_PlanPurQty > 0"),
                         {batch}});
        if (h.next()) {
            Entity.ItemNo = Row(h).text(u"F_ItemNo");
            reached = 1;
        }
        Cursor i = execList({QStringLiteral("select F_ItemNo from T_PMrpi where F_ProdNo = ? "
                                            "and F_RequestQty > 0 order by F_ItemNo"),
                             {batch}});
        while (i.next()) {
            objColl.emplaceBack().ItemNo = Row(i).text(u"F_ItemNo");
            reached = 1;
        }
        return reached;
    });
    // If the header was read and the query for the lines then fails, r is -1 and reached is 1, so
    // the answer is 1 with the product alone. A failure before anything was found answers 0.
    return r == failed ? reached : r;
}

qint16 clsDataPMrpi::QueryEItemNo(clsEItem &Entity)
{
    return readRecord({QStringLiteral("select F_ItemNo, F_ItemName, F_ItemDesc, F_Unit from "
                                      "T_EItem where F_ItemNo = ?"),
                       {Entity.ItemNo}},
                      [&](const Row &row) { row.fill(Entity); });
}

// Fills seven properties although the query selects all columns; the status, for one, is not
// carried over.
qint16 clsDataPMrpi::QueryItemNoRecord(QList<clsPMrpi> &objColl, const QString &ProdNo)
{
    return readList<clsPMrpi>(
        {QStringLiteral("select * from T_PMrpi where F_ProdNo = ? order by F_ItemNo"), {ProdNo}},
        objColl, [](const Row &row, clsPMrpi &e) {
            row.fill(e,
                     {"ProdNo", "ItemNo", "Dosage", "Waste", "SafeQty", "RequestQty", "LeadTime"});
        });
}

// Matches the batch number by its digits, not its value: 12 also finds 112 and 120. Headers in
// status 2 or 3 are left out. The result code comes wrapped in a QVariant, and the rows go to
// objColl.
QVariant clsDataPMrpi::getProdNoItemNo(QList<clsPMrph> &objColl, double ProdNo)
{
    return QVariant::fromValue(readList<clsPMrph>(
        {QStringLiteral("select F_ProdNo, F_ItemNo, F_PlanPurQty, F_NeedQty from T_PMrph "
                        "where cast(F_ProdNo as char) like ? and %1 order by F_ProdNo")
             .arg(openStatus),
         {qe::db::likeContains(QString::number(exactNumber(ProdNo)))}},
        objColl));
}

// Unlike the header search, this takes the batch number exactly, so the lines belong to one batch.
QVariant clsDataPMrpi::getProdNoItemNoByPMrpi(QList<clsPMrpi> &objColl, double ProdNo)
{
    return QVariant::fromValue(readList<clsPMrpi>(
        {QStringLiteral("select F_ProdNo, F_ItemNo, F_RequestQty from T_PMrpi "
                        "where F_ProdNo = ? and %1 order by F_ItemNo")
             .arg(openStatus),
         {exactNumber(ProdNo)}},
        objColl));
}

// Lists batches whose header or at least one line has status 2 or 3, highest number first and at
// most 1000. The union drops duplicates: a batch with such a header and three such lines appears
// once. Only ProdNo is filled.
qint16 clsDataPMrpi::QueryAllNullRecord(QList<clsPMrph> &objColl)
{
    return readList<clsPMrph>(
        {QStringLiteral("Select ih.F_ProdNo From (Select i.F_ProdNo From  "
                        "(Select F_ProdNo From T_PMrpi Where F_Status = 3 OR F_Status = 2 ) i "
                        "Union select h.F_ProdNo From (Select F_ProdNo From T_PMrph "
                        "Where F_Status = 3 Or F_Status = 2 ) h) ih "
                        " Order By ih.F_ProdNo Desc  limit 1000")},
        objColl, [](const Row &row, clsPMrph &e) { e.ProdNo = row.number(u"F_ProdNo"); }, 0,
        Trap::error());
}

} // namespace planstore
