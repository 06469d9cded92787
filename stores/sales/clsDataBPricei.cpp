/*
 * Keeps the item lines of quotations in T_BPricei, where quotation number and item number together
 * identify a line. Lines are read as a list per quotation, and add, rewrite and delete work on one
 * line by that key.
 */
#include "clsDataBPricei.h"

namespace salesstore {

using core::clsBPricei;
using qe::db::Row;
using qe::db::Trap;

// Distinct prices in ascending order, so a price quoted several times for the item appears once.
qint16 clsDataBPricei::QueryPrice(QList<clsBPricei> &objColl, const QString &PItemNo)
{
    return readList<clsBPricei>(
        {QStringLiteral("select distinct F_Price from T_BPricei where F_ItemNo = ? "
                        "order by F_Price"),
         {PItemNo}},
        objColl, [](const Row &row, clsBPricei &e) { row.fill(e, {"Price"}); }, 0);
}

// The cast sorts line numbers by value, so 2 comes before 10, which plain text order would
// reverse. The text and then the item number settle ties such as "1" and "01".
qint16 clsDataBPricei::QueryBPricei(clsBPricei &Entity, double QuotNo,
                                    QList<clsBPricei> &collBPricei)
{
    // The window pairs the lines of two reads by position: they come in line order.
    const qint16 result = readList<clsBPricei>(
        {QStringLiteral("select * from T_BPricei where F_QuotNo = ? "
                        "order by cast(F_No as signed), F_No, F_ItemNo"),
         {QuotNo}},
        collBPricei,
        [](const Row &row, clsBPricei &e) {
            row.fill(e, {"Price", "CItemNo", "Remark", "F_Currency", "OrdQty", "DeliverDate",
                         "BkQty", "No", "Rate", "TaxSort", "Tax", "DisPerRow", "ItemName",
                         "FcTotal", "LcTotal"});
            // A null item number reads as "0".
            e.ItemNo = row.text(u"F_ItemNo", QStringLiteral("0"));
        },
        0);
    // The working record is cleared only when lines were found; with none or an error it keeps its
    // contents.
    if (result == 1)
        Entity = clsBPricei();
    return result;
}

qint16 clsDataBPricei::AddRecord(clsBPricei &Entity)
{
    // Batch, received and shipped quantity and flag, which a quotation line keeps at 0,
    // take their default 0.
    return guardedAdd(
        {QStringLiteral("select 1 from T_BPricei where F_QuotNo = ? and F_ItemNo = ?"),
         {Entity.QuotNo, Entity.ItemNo}},
        insertOf(QStringLiteral("T_BPricei"), Entity), 2, Trap::error(), 0);
}

// Values bind by position, so the column list and value list must change together. QuotNo and
// varItemNo are the old key, while the record carries the new one, which lets a line change its
// item.
qint16 clsDataBPricei::UpdateRecord(clsBPricei &Entity, double QuotNo, const QString &varItemNo)
{
    return cursorUpdate(
        {QStringLiteral("update T_BPricei set F_CitemNO = ?, F_ItemNo = ?, F_Price = ?, "
                        "F_QuotNo = ?, F_Remark = ?, F_Currency = ?, F_OrdQty = ?, "
                        "F_DeliverDate = ?, F_ProdNo = 0, F_InQty = 0, F_OutQty = 0, F_BkQty = ?, "
                        "F_No = ?, F_Flags = 0, F_Rate = ?, F_TaxSort = ?, F_Tax = ?, "
                        "F_DisPerRow = ?, F_ItemName = ?, F_FcTotal = ?, F_LcTotal = ? "
                        "where F_QuotNo = ? and F_ItemNo = ?"),
         {Entity.CItemNo, Entity.ItemNo, Entity.Price, Entity.QuotNo, Entity.Remark,
          Entity.F_Currency, Entity.OrdQty, qe::kinds::dateToDb(Entity.DeliverDate), Entity.BkQty,
          Entity.No, Entity.Rate, Entity.TaxSort, Entity.Tax, Entity.DisPerRow, Entity.ItemName,
          Entity.FcTotal, Entity.LcTotal, QuotNo, varItemNo}},
        0);
}

// The quotation number comes from the argument and only the item from the record; Entity.QuotNo is
// not consulted.
qint16 clsDataBPricei::DeleteRecord(clsBPricei &Entity, double QuotNo)
{
    return statementUpdate(
        {QStringLiteral("delete from T_BPricei where F_QuotNo = ? and F_ItemNo = ?"),
         {QuotNo, Entity.ItemNo}},
        0, Trap::plain());
}

} // namespace salesstore
