/*
 * Stores the special prices in T_Ospp, one row per item, partner code and partner kind, and
 * rebuilds a partner's whole set from another partner's. Single rows are read, added, changed and
 * deleted by that three-part key, while the methods ending in ByCardCode work on all rows of one
 * partner. The list methods append records to the caller's list and return an empty value, so the
 * outcome has to be read from the list itself.
 */
#include "clsDataOspp.h"

#include "platform/db/TypedText.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;
using suite::clsOspp;

namespace {

// Lists the stored columns by name; the item's name and description come from the item master and
// are filled only by the joined query.
void fillColumns(const Row &row, clsOspp &price)
{
    row.fill(price, {"CardCode", "CardType", "ItemCode", "ListCode", "DisCount", "Price",
                     "Currencys", "GroupCode"});
}

} // namespace

qint16 clsDataOspp::QueryByID(clsOspp &Entity)
{
    return readRecord({QStringLiteral("select * from T_Ospp where F_ItemCode = ? and "
                                      "F_CardCode = ? and F_CardType = ?"),
                       {Entity.ItemCode, Entity.CardCode, Entity.CardType}},
                      [&](const Row &row) { fillColumns(row, Entity); });
}

QVariant clsDataOspp::QueryAll(QList<clsOspp> &colOspp)
{
    readList<clsOspp>({QStringLiteral("select * from T_Ospp")}, colOspp, fillColumns, 0,
                      Trap::error());
    return {};
}

QVariant clsDataOspp::QueryAllByEitemJoinOspp(QList<clsOspp> &colOsppItem, const QString &CardCode,
                                              const QString &CardType)
{
    // F_ItemNo is renamed to F_ItemCode because the record is filled by property name and looks
    // for ItemCode. The inner join returns only items that have a special price for this partner,
    // and drops prices whose item is not in T_EItem.
    readList<clsOspp>(
        {QStringLiteral("select e.F_ItemNo as F_ItemCode, e.F_ItemName, e.F_ItemDesc, "
                        "s.F_ListCode, s.F_DisCount, s.F_Price, s.F_Currencys, s.F_GroupCode "
                        "from T_EItem e join T_Ospp s on e.F_ItemNo = s.F_ItemCode "
                        "where s.F_CardCode = ? and s.F_CardType = ?"),
         {CardCode, CardType}},
        colOsppItem,
        [](const Row &row, clsOspp &price) {
            // The partner's code and kind are not selected, so they stay at their defaults in each
            // record; the caller passed them in and knows them already.
            row.fill(price,
                     {"ItemCode", "ListCode", "DisCount", "Price", "Currencys", "GroupCode"});
            price.ItemName = row.text(u"F_ItemName");
            price.ItemDesc = row.text(u"F_ItemDesc");
        },
        0, Trap::error());
    return {};
}

QVariant clsDataOspp::QueryAllCardCode(QList<clsOspp> &colBussnesPart)
{
    // Distinct works on all three columns together: a partner with rows in two price groups
    // appears twice, once for each group.
    readList<clsOspp>(
        {QStringLiteral("select distinct F_CardCode, F_CardType, F_GroupCode from T_Ospp")},
        colBussnesPart,
        [](const Row &row, clsOspp &partner) {
            row.fill(partner, {"CardCode", "CardType", "GroupCode"});
        },
        0, Trap::error());
    return {};
}

qint16 clsDataOspp::AddRecord(clsOspp &Entity)
{
    // The test covers the whole key, so the same item can have one price for a partner as customer
    // and another for the same code as supplier.
    return guardedAdd({QStringLiteral("select 1 from T_Ospp where F_ItemCode = ? and "
                                      "F_CardCode = ? and F_CardType = ?"),
                       {Entity.ItemCode, Entity.CardCode, Entity.CardType}},
                      insertOf(QStringLiteral("T_Ospp"), Entity));
}

qint16 clsDataOspp::UpdateRecord(clsOspp &Entity, const QString &itemcode, const QString &CardCode,
                                 const QString &CardType)
{
    // Sets four columns and leaves the key and F_GroupCode as stored. The row is found by the
    // separate arguments; the item and partner in Entity are not used.
    return statementUpdate(
        {QStringLiteral("update T_Ospp set F_ListCode = ?, F_DisCount = ?, F_Price = ?, "
                        "F_Currencys = ? where F_ItemCode = ? and F_CardCode = ? and "
                        "F_CardType = ?"),
         {trimBlanks(Entity.ListCode), Entity.DisCount, Entity.Price, trimBlanks(Entity.Currencys),
          trimBlanks(itemcode), trimBlanks(CardCode), CardType}},
        0);
}

qint16 clsDataOspp::UpdateRecordByCardCode(const QString &CardCode, const QString &CardType,
                                           const QString &BaseCardCode, const QString &BaseCardType,
                                           double Factor, const QString &GroupCode)
{
    // The delete and the insert further down belong together: without the transaction a failed
    // insert would leave the partner with no special prices at all.
    return qe::db::atomically(Trap::error(), 0, [&]() -> qint16 {
        // Compared as the database compares codes, so the partner is never emptied before its
        // own rows are copied. Every statement here matches the partner's code as given, as
        // its rows were stored, so the one partner is the same one in each.
        qe::db::Cursor same = exec({QStringLiteral("select ? = ? and ? = ?"),
                                    {CardCode, BaseCardCode, CardType, BaseCardType}});
        // The cursor has to step onto its single row before the value can be read. When the
        // partner is its own base the update multiplies what is stored, so repeated calls add up:
        // a price of 50 with Factor 0.9 becomes 45, and 40.5 after a second call.
        if (same.next() && same.value(0).toInt() == 1) {
            // The partner as its own base: its prices times the factor, under the group.
            exec({QStringLiteral("update T_Ospp set F_Price = F_Price * ?, F_GroupCode = ? "
                                 "where F_CardCode = ? and F_CardType = ?"),
                  {Factor, GroupCode, CardCode, CardType}});
            return 1;
        }
        // Clears the partner's rows first, so that an item both partners have does not end up
        // twice. Prices for items the base lacks are lost as well; the result is a copy, not a
        // merge.
        exec({QStringLiteral("delete from T_Ospp where F_CardCode = ? and F_CardType = ?"),
              {CardCode, CardType}});
        // The placeholders bind in the order new partner, factor, base partner; a change to the
        // select list must keep the values in step. Only the price is scaled: a base price of 20
        // with Factor 1.1 is stored as 22, with the discount and list code copied as they are. A
        // base without rows leaves the partner with none, and the result is still 1.
        exec({QStringLiteral("insert into T_Ospp (F_CardCode, F_CardType, F_ItemCode, "
                             "F_ListCode, F_DisCount, F_Price, F_Currencys, F_GroupCode) "
                             "select ?, ?, F_ItemCode, F_ListCode, F_DisCount, F_Price * ?, "
                             "F_Currencys, F_GroupCode from T_Ospp "
                             "where F_CardCode = ? and F_CardType = ?"),
              {CardCode, CardType, Factor, BaseCardCode, BaseCardType}});
        return 1;
    });
}

qint16 clsDataOspp::DeleteRecordByCardCode(const QString &CardCode, const QString &CardType)
{
    // Removes the prices of one partner for all items, but only under the given kind; rows of the
    // same code under the other kind stay.
    return statementUpdate({QStringLiteral("delete from T_Ospp where F_CardCode = ? and "
                                           "F_CardType = ?"),
                            {CardCode, CardType}},
                           0);
}

qint16 clsDataOspp::DeleteRecord(clsOspp &Entity)
{
    statementUpdate({QStringLiteral("delete from T_Ospp where F_ItemCode = ? and "
                                    "F_CardCode = ? and F_CardType = ?"),
                     {Entity.ItemCode, Entity.CardCode, Entity.CardType}},
                    0);
    return 0;
}

qint16 clsDataOspp::QueryPrice(QList<clsOspp> &colPrice, const QString &itemcode,
                               const QString &CardCode, const QString &CardType)
{
    clsOspp price;
    const qint16 found = readRecord(
        {QStringLiteral("select F_ItemCode, F_Price, F_CardCode, F_CardType, F_Currencys "
                        "from T_Ospp where F_ItemCode = ? and F_CardCode = ? and F_CardType = ?"),
         {itemcode, CardCode, CardType}},
        [&](const Row &row) {
            row.fill(price, {"CardCode", "CardType", "ItemCode", "Price", "Currencys"});
        },
        -1, Trap::error());
    // An error and a missing price both return 0, but only the missing price appends a record. A
    // caller that takes the last record must therefore check that the list has grown.
    if (found < 0)
        return 0;
    colPrice.append(price);
    return found;
}

} // namespace suitestore
