#include "clsDataPMrpi.h"

#include "platform/db/DocumentNumbers.h"

namespace planstore {

using core::clsEBom;
using core::clsPMrpi;
using qe::db::Cursor;
using qe::db::exactNumber;
using qe::db::Row;
using qe::db::Trap;

namespace {

// Gives the reservations the condition selects back to their items' stock not tied to a batch
// (adding a totals row where the item has none) and deletes them: two statements however many.
const QString giveBack =
    QStringLiteral("insert into T_WStockQtyh (F_ItemNo, F_SafeQty, F_NoPoStockQty, F_ReqQty) "
                   "select s.F_ItemNo, 0, s.F_ReduceQty, 0 from T_WStockQtys s where %1 "
                   "on duplicate key update F_NoPoStockQty = T_WStockQtyh.F_NoPoStockQty + "
                   "values(F_NoPoStockQty)");

} // namespace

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
                e.GoodsNo = row.isNull(u"F_SafeQty") ? QStringLiteral("0")
                                                     : QString::number(row.number(u"F_SafeQty"));
                e.PartNo = row.text(u"F_ItemNo");
                e.Remark = row.isNull(u"F_RequestQty")
                               ? QStringLiteral("0")
                               : QString::number(row.number(u"F_RequestQty"));
                e.Dosage = row.number(u"F_Dosage");
                e.Waste = row.number(u"F_Waste");
                e.LeadDay = row.int16(u"F_LeadTime");
            });
    return 1;
}

qint16 clsDataPMrpi::ReleaseReservation(double ProdNo, const QString &ItemNo)
{
    const qe::db::Params pair{exactNumber(ProdNo), ItemNo};
    const QString condition = QStringLiteral("s.F_ProdNo = ? and s.F_ItemNo = ?");
    return qe::db::atomically(Trap::plain(), 0, [&]() -> qint16 {
        Cursor r =
            exec({QStringLiteral("select 1 from T_WStockQtys s where %1 for update").arg(condition),
                  pair});
        if (!r.next())
            return 0;
        exec({giveBack.arg(condition), pair});
        exec({QStringLiteral("delete s from T_WStockQtys s where %1").arg(condition), pair});
        return 1;
    });
}

qint16 clsDataPMrpi::DeleteAllPMrpiRecord(double ProdNo)
{
    const QVariant batch = exactNumber(ProdNo);
    // The reservations of the batch's lines: the product's own stays.
    const QString lines = QStringLiteral("s.F_ProdNo = ? and s.F_ItemNo in "
                                         "(select i.F_ItemNo from T_PMrpi i where i.F_ProdNo = ?)");
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        Cursor q =
            exec({QStringLiteral("select 1 from T_PMrpi where F_ProdNo = ? for update"), {batch}});
        if (!q.next())
            return 0;
        exec({giveBack.arg(lines), {batch, batch}});
        exec({QStringLiteral("delete s from T_WStockQtys s where %1").arg(lines), {batch, batch}});
        exec({QStringLiteral("delete from T_PMrpi where F_ProdNo = ?"), {batch}});
        return 1;
    });
}

} // namespace planstore
