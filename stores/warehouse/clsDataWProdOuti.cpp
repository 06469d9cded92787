#include "clsDataWProdOuti.h"

#include "platform/db/DocumentNumbers.h"

namespace stockstore {

using core::clsWProdOuti;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_WProdOuti");

Statement lineKey(const clsWProdOuti &e)
{
    return {QStringLiteral("F_RetNo = ? and F_No = ?"), {qe::db::exactNumber(e.RetNo), e.No}};
}

// Line numbers are decimal digits: "2" comes before "10".
const QString lineOrder =
    QStringLiteral("cast(concat('0', regexp_substr(F_No, '^[0-9]+')) as unsigned), F_No");

} // namespace

qint16 clsDataWProdOuti::QueryRecord(QList<clsWProdOuti> &objColl, double retNo)
{
    return readList<clsWProdOuti>(
        {QStringLiteral("select * from T_WProdOuti where F_RetNo = ? order by ") + lineOrder,
         {qe::db::exactNumber(retNo)}},
        objColl,
        [](const Row &row, clsWProdOuti &e) {
            row.fill(e, {"RetNo", "ProdNo", "RetQty", "RetBadQty", "InQty"});
            const QString zero = QStringLiteral("0");
            e.ItemNo = row.text(u"F_ItemNo", zero);
            e.PlaceID = row.text(u"F_PlaceID", zero);
            e.Remark = row.text(u"F_Remark", zero);
        },
        0, Trap::error());
}

qint16 clsDataWProdOuti::AddRecord(clsWProdOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return guardedAdd(
        {QStringLiteral("select 1 from T_WProdOuti where ") + key.sql, key.params},
        insertOf(lines, Entity,
                 {"RetNo", "No", "ItemNo", "ProdNo", "RetQty", "RetBadQty", "PlaceID", "Remark"}),
        2, Trap::error(), 0);
}

qint16 clsDataWProdOuti::UpdateRecord(clsWProdOuti &Entity)
{
    return cursorUpdateTested(
        updateOf(lines, Entity, {"ItemNo", "ProdNo", "RetQty", "RetBadQty"}, lineKey(Entity)), 0,
        2);
}

bool clsDataWProdOuti::AddToPlaceStock(const QString &itemNo, const QString &placeID, double qty)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
               exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                                    "F_LastDay) values (?, ?, ?, curdate()) on duplicate key "
                                    "update F_StockQty = F_StockQty + values(F_StockQty)"),
                     {itemNo, placeID, qty}});
               return 1;
           }) == 1;
}

qint16 clsDataWProdOuti::MUpdateRecord(clsWProdOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Transaction tx(database());
        if (!exec({QStringLiteral("select 1 from T_WProdOuti where ") + key.sql +
                       QStringLiteral(" for update"),
                   key.params})
                 .next()) {
            tx.commit(); // nothing was written: an outer transaction goes on
            return 0;
        }
        exec({QStringLiteral("update T_WProdOuti set F_PlaceID = ?, F_InQty = ?, "
                             "F_RetBadQty = F_RetQty - ? where ") +
                  key.sql,
              QVariantList{Entity.PlaceID, Entity.InQty, Entity.InQty} + key.params});
        if (!AddToPlaceStock(Entity.ItemNo, Entity.PlaceID, Entity.InQty))
            return 2;
        tx.commit();
        return 1;
    });
}

QVariant clsDataWProdOuti::UpdateNo(clsWProdOuti &Entity, const QString &PrevNo)
{
    statementUpdate(
        lineRenumbering(lines, QStringLiteral("F_RetNo"), Entity.RetNo, PrevNo, Entity.No), 0);
    return {};
}

qint16 clsDataWProdOuti::DeleteRecord(clsWProdOuti &Entity)
{
    return statementUpdate({QStringLiteral("delete from T_WProdOuti where F_RetNo = ?"),
                            {qe::db::exactNumber(Entity.RetNo)}},
                           2, Trap::critical());
}

qint16 clsDataWProdOuti::DeleteWProdOuti(clsWProdOuti &Entity)
{
    const Statement key = lineKey(Entity);
    return statementUpdate({QStringLiteral("delete from T_WProdOuti where ") + key.sql, key.params},
                           2, Trap::critical());
}

} // namespace stockstore
