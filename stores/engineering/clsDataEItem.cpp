#include "clsDataEItem.h"

#include "platform/runtime/Kinds.h"

namespace engstore {

using core::clsEItem;
using qe::db::DbError;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// A whole T_EItem row into a record; a null attachment number reads as "0", none given yet.
void fillItem(const Row &row, clsEItem &item)
{
    row.fill(item);
    item.Attach = row.text(u"F_Attach", QStringLiteral("0"));
}

QString columnOf(EItemFilter::Field field)
{
    switch (field) {
    case EItemFilter::Field::ItemNo:
        return QStringLiteral("F_ItemNo");
    case EItemFilter::Field::Type:
        return QStringLiteral("F_Type");
    case EItemFilter::Field::ChildType:
        return QStringLiteral("F_ChildType");
    case EItemFilter::Field::ItemName:
        return QStringLiteral("F_ItemName");
    case EItemFilter::Field::ItemDesc:
        return QStringLiteral("F_ItemDesc");
    }
    Q_UNREACHABLE();
}

Statement selectionOf(const EItemFilter &filter)
{
    qe::db::Conditions c;
    for (const EItemFilter::Text &t : filter.texts) {
        if (t.match == EItemFilter::Match::Equals)
            c.add(columnOf(t.field) + QStringLiteral(" = ?"), {t.text});
        else
            c.add(columnOf(t.field) + QStringLiteral(" like ?"), {qe::db::likeContains(t.text)});
    }
    if (filter.typeSet)
        c.add(QStringLiteral("F_Type <> ''"));
    if (!filter.itemNoFrom.isEmpty())
        c.add(QStringLiteral("F_ItemNo >= ?"), {filter.itemNoFrom});
    if (!filter.itemNoTo.isEmpty())
        c.add(QStringLiteral("F_ItemNo <= ?"), {filter.itemNoTo});
    if (!filter.modifiedFrom.isEmpty())
        c.add(QStringLiteral("F_ModifyTime >= ?"), {filter.modifiedFrom});
    if (!filter.modifiedTo.isEmpty())
        c.add(QStringLiteral("F_ModifyTime <= ?"), {filter.modifiedTo});
    if (filter.purchaseItems)
        c.add(QStringLiteral("F_PurItem = 1"));
    if (filter.salesItems)
        c.add(QStringLiteral("F_SellItem = 1"));
    if (filter.stockItems)
        c.add(QStringLiteral("F_InvItem = 1"));
    if (filter.noFixedAssets)
        c.add(QStringLiteral("F_AsseItem <> 1"));
    if (filter.withEngineeringSheet)
        c.add(QStringLiteral("F_ItemNo in (select F_ItemNo from T_EProjecth)"));
    if (!filter.customerNameContains.isEmpty())
        c.add(
            QStringLiteral("F_CustNo in (select F_CustNo from T_BCustom where F_CustName like ?)"),
            {qe::db::likeContains(filter.customerNameContains)});
    if (filter.keepers == EItemFilter::Keepers::AllNamed)
        c.add(QStringLiteral("F_PlaceID <> '' and F_WEmpID <> '' and F_WSendOuterID <> '' and "
                             "F_QCheckerID <> '' and F_BuyerID <> ''"));
    else if (filter.keepers == EItemFilter::Keepers::SomeNull)
        c.add(QStringLiteral("(F_PlaceID is null or F_WEmpID is null or F_WSendOuterID is null or "
                             "F_QCheckerID is null or F_BuyerID is null)"));

    return c.appliedTo(QStringLiteral("select * from T_EItem"));
}

} // namespace

qint16 clsDataEItem::UpdateID(clsEItem &entity)
{
    return statementUpdate({QStringLiteral("update T_EItem set F_PlaceID = ?, F_WEmpID = ?, "
                                           "F_WSendOuterID = ?, F_QCheckerID = ?, F_BuyerID = ? "
                                           "where F_ItemNo = ?"),
                            {entity.PlaceID, entity.WempID, entity.WSendOuterID, entity.QCheckerID,
                             entity.BuYerID, entity.ItemNo}},
                           2);
}

qint16 clsDataEItem::QueryAllItemNo(QStringList &strItemNo, const QString &strSql)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        qe::db::Cursor q =
            exec({QStringLiteral("select F_ItemNo from T_EItem where F_Type = ?"), {strSql}});
        qint16 found = 0;
        while (q.next()) {
            // The numbers go after the element 0 the caller provides; no such element, no place.
            if (strItemNo.isEmpty())
                throw DbError(0, QStringLiteral("下标越界"));
            strItemNo.append(Row(q).text(u"F_ItemNo"));
            found = 1;
        }
        return found;
    });
}

qint16 clsDataEItem::QueryByProdNo(clsEItem &entity, double varProdNo)
{
    // The batch's item paired with every order-requirement row of that item; the first row
    // gives the ordered quantity.
    return readRecord({QStringLiteral("select distinct a.F_ItemNo, a.F_ItemName, a.F_ItemDesc, "
                                      "a.F_Unit, b.F_OrdQty from t_eitem a, t_porder b "
                                      "where a.F_ItemNo = b.F_ItemNo and a.F_ItemNo in "
                                      "(select F_ItemNo from t_porder where F_ProdNo = ?)"),
                       {QString::number(varProdNo, 'g', 15)}},
                      [&](const Row &row) {
                          row.fill(entity, {"ItemNo", "ItemName", "ItemDesc", "Unit"});
                          entity.UntWeight = row.number(u"F_OrdQty");
                      });
}

qint16 clsDataEItem::QueryItemName(clsEItem &entity)
{
    return readRecord({QStringLiteral("select F_ItemNo from T_EItem where F_ItemName = ? and "
                                      "F_ItemNo <> ?"),
                       {entity.ItemName, entity.ItemNo}},
                      [&](const Row &row) { row.fill(entity, {"ItemNo"}); });
}

qint16 clsDataEItem::QueryByItemNo(clsEItem &entity)
{
    return readRecord({QStringLiteral("select * from T_EItem where F_ItemNo = ?"), {entity.ItemNo}},
                      [&](const Row &row) {
                          // The number stays as the caller wrote it.
                          const QString itemNo = entity.ItemNo;
                          fillItem(row, entity);
                          entity.ItemNo = itemNo;
                      });
}

qint16 clsDataEItem::QueryAll(QList<clsEItem> &colEItem, const QString &strSql)
{
    return readList<clsEItem>({QStringLiteral("select * from T_EItem where F_Type = ?"), {strSql}},
                              colEItem, fillItem);
}

qint16 clsDataEItem::AddRecord(clsEItem &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EItem where F_ItemNo = ?"), {entity.ItemNo}},
                      insertOf(QStringLiteral("T_EItem"), entity));
}

qint16 clsDataEItem::DeleteRecord(clsEItem &entity)
{
    return cursorDelete(QStringLiteral("T_EItem"),
                        {QStringLiteral("F_ItemNo = ?"), {entity.ItemNo}}, 0, Trap::plain());
}

qint16 clsDataEItem::UpdateRecord(const QString &strItemNo, clsEItem &entity)
{
    // A new number must be free, compared as the database compares text: a change of letter
    // case or trailing blanks only finds the item itself.
    std::optional<Statement> newNumberTaken;
    if (strItemNo != entity.ItemNo)
        newNumberTaken =
            Statement{QStringLiteral("select 1 from T_EItem where F_ItemNo = ?"), {entity.ItemNo}};
    return guardedUpdate(
        newNumberTaken,
        updateOf(QStringLiteral("T_EItem"), entity, {QStringLiteral("F_ItemNo = ?"), {strItemNo}}),
        0);
}

qint16 clsDataEItem::QueryBy(const EItemFilter &strSql, QList<clsEItem> &colByStrSql)
{
    return readList<clsEItem>(selectionOf(strSql), colByStrSql, fillItem);
}

} // namespace engstore
