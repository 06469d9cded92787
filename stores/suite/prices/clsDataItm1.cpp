/*
 * Keeps item prices in T_itm1, one price per item code and list code. Single prices are looked up,
 * added, changed and deleted by that pair, while whole lists can be read, cleared or rebuilt from
 * another list with a factor. Rows pass through fillPrice, and the query that starts from the item
 * table adds the item's name and description to it.
 */
#include "clsDataItm1.h"

#include "platform/db/TypedText.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;
using suite::clsItm1;

namespace {

// Names its four columns because the record also has ItemName and ItemDesc, which only
// QueryAllByEitemLeftItm1 reads, from T_EItem.
void fillPrice(const Row &row, clsItm1 &price)
{
    row.fill(price, {"ListCode", "ItemCode", "Price", "Currencys"});
}

} // namespace

qint16 clsDataItm1::QueryByID(clsItm1 &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_itm1 where F_ItemCode = ? and F_ListCode = ?"),
         {Entity.ItemCode, Entity.ListCode}},
        [&](const Row &row) { fillPrice(row, Entity); });
}

QVariant clsDataItm1::QueryAll(QList<clsItm1> &colPrice)
{
    readList<clsItm1>({QStringLiteral("select * from T_itm1")}, colPrice, fillPrice, 0,
                      Trap::error());
    return {};
}

// Starts from the items, so an item without a price in this list is returned too, with its code,
// name and description.
QVariant clsDataItm1::QueryAllByEitemLeftItm1(QList<clsItm1> &colPrice, const QString &ListCode)
{
    // The list code is tested in the join condition; in a where clause it would drop the items
    // without a price. F_ItemNo is renamed to F_ItemCode so that fillPrice finds the code even
    // when the price side is NULL.
    readList<clsItm1>(
        {QStringLiteral("select e.F_ItemNo as F_ItemCode, e.F_ItemName, e.F_ItemDesc, "
                        "p.F_ListCode, p.F_Price, p.F_Currencys from T_EItem e left join T_itm1 p "
                        "on p.F_ItemCode = e.F_ItemNo and p.F_ListCode = ?"),
         {ListCode}},
        colPrice,
        [](const Row &row, clsItm1 &price) {
            fillPrice(row, price);
            price.ItemName = row.text(u"F_ItemName");
            price.ItemDesc = row.text(u"F_ItemDesc");
        },
        0, Trap::error());
    return {};
}

QVariant clsDataItm1::QueryAllByListCode(QList<clsItm1> &colPrice, const QString &ListCode)
{
    readList<clsItm1>({QStringLiteral("select * from T_itm1 where F_ListCode = ?"), {ListCode}},
                      colPrice, fillPrice, 0, Trap::error());
    return {};
}

qint16 clsDataItm1::AddRecord(clsItm1 &Entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_itm1 where F_ItemCode = ? and F_ListCode = ?"),
         {Entity.ItemCode, Entity.ListCode}},
        insertOf(QStringLiteral("T_itm1"), Entity));
}

// itemcode and ListCode are the key before the edit, and Entity holds the new one. The set part
// binds list then item, the where clause item then list.
qint16 clsDataItm1::UpdateRecord(clsItm1 &Entity, const QString &itemcode, const QString &ListCode)
{
    return statementUpdate(
        {QStringLiteral("update T_itm1 set F_ListCode = ?, F_ItemCode = ?, F_Price = ?, "
                        "F_Currencys = ? where F_ItemCode = ? and F_ListCode = ?"),
         {trimBlanks(Entity.ListCode), trimBlanks(Entity.ItemCode), Entity.Price,
          trimBlanks(Entity.Currencys), trimBlanks(itemcode), trimBlanks(ListCode)}},
        0);
}

// Replaces the prices of ListCode with those of BaseListCode times Factor: a base price of 50 with
// factor 0.8 is stored as 40, in the base's currency. Nothing is merged, so prices of items the
// base lacks are gone afterwards, and an empty base leaves the list empty.
qint16 clsDataItm1::UpdateRecordByListCode(const QString &ListCode, const QString &BaseListCode,
                                           double Factor)
{
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // Compared as the database compares codes, so a base spelled in other case is the list
        // itself and its prices are not deleted before they are copied.
        qe::db::Cursor same = exec({QStringLiteral("select ? = ?"), {ListCode, BaseListCode}});
        // A list based on itself answers 1 with its prices unchanged; Factor is not applied.
        if (same.next() && same.value(0).toInt() == 1)
            return 1;
        // The old rows go first so that the copied ones do not meet the same item and list codes.
        exec({QStringLiteral("delete from T_itm1 where F_ListCode = ?"), {ListCode}});
        exec({QStringLiteral("insert into T_itm1 (F_ItemCode, F_ListCode, F_Price, F_Currencys) "
                             "select F_ItemCode, ?, F_Price * ?, F_Currencys from T_itm1 "
                             "where F_ListCode = ?"),
              {ListCode, Factor, BaseListCode}});
        return 1;
    });
}

// Removes the prices of the whole list; UpdateRecordByListCode does its own delete, to keep it in
// one unit with the copy.
qint16 clsDataItm1::DeleteRecordByListCode(const QString &ListCode)
{
    return statementUpdate({QStringLiteral("delete from T_itm1 where F_ListCode = ?"), {ListCode}},
                           0);
}

qint16 clsDataItm1::DeleteRecord(clsItm1 &Entity)
{
    statementUpdate({QStringLiteral("delete from T_itm1 where F_ItemCode = ? and F_ListCode = ?"),
                     {Entity.ItemCode, Entity.ListCode}},
                    0);
    return 0;
}

// A negative result becomes 0 and leaves the list as it was; otherwise the record is appended and
// the result of the read is passed on.
qint16 clsDataItm1::QueryPrice(QList<clsItm1> &colPrice, const QString &itemcode,
                               const QString &ListCode)
{
    clsItm1 price;
    const qint16 found = readRecord(
        {QStringLiteral("select F_ItemCode, F_Price, F_ListCode, F_Currencys from T_itm1 "
                        "where F_ItemCode = ? and F_ListCode = ?"),
         {itemcode, ListCode}},
        [&](const Row &row) { fillPrice(row, price); }, -1, Trap::error());
    if (found < 0)
        return 0;
    colPrice.append(price);
    return found;
}

} // namespace suitestore
