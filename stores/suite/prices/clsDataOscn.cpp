/*
 * Keeps the numbers under which partners know the items, one row in T_Oscn per partner code,
 * partner kind and item. The same row can be read from either side: by our item code, or by the
 * partner's number to get back to the item. byKey supplies the three key values for the reads,
 * adds and deletes that go by item, and fillColumns moves a row into a record.
 */
#include "clsDataOscn.h"

namespace suitestore {

using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;
using suite::clsOscn;

namespace {

// Names the four columns so that ItemName and ItemDesc, which only the joined list reads, are not
// touched here.
void fillColumns(const Row &row, clsOscn &number)
{
    row.fill(number, {"CardCode", "CardType", "ItemCode", "CardItem"});
}

// The SQL passed in must hold exactly three placeholders, in the order partner code, kind, item
// code.
Statement byKey(const char *sql, const clsOscn &e)
{
    return {QString::fromLatin1(sql), {e.CardCode, e.CardType, e.ItemCode}};
}

} // namespace

qint16 clsDataOscn::QueryByID(clsOscn &Entity)
{
    return readRecord(byKey("select * from T_Oscn where F_CardCode = ? and F_CardType = ? and "
                            "F_ItemCode = ?",
                            Entity),
                      [&](const Row &row) { fillColumns(row, Entity); });
}

qint16 clsDataOscn::QueryByCardItem(clsOscn &Entity)
{
    // The item code in Entity is not part of the condition; it is overwritten by the row's when
    // one is found.
    return readRecord({QStringLiteral("select * from T_Oscn where F_CardCode = ? and "
                                      "F_CardType = ? and F_CardItem = ?"),
                       {Entity.CardCode, Entity.CardType, Entity.CardItem}},
                      [&](const Row &row) { fillColumns(row, Entity); });
}

QVariant clsDataOscn::QueryAll(QList<clsOscn> &colOscn)
{
    readList<clsOscn>({QStringLiteral("select * from T_Oscn")}, colOscn, fillColumns, 0,
                      Trap::error());
    return {};
}

qint16 clsDataOscn::AddRecord(clsOscn &Entity)
{
    return guardedAdd(byKey("select 1 from T_Oscn where F_CardCode = ? and F_CardType = ? and "
                            "F_ItemCode = ?",
                            Entity),
                      insertOf(QStringLiteral("T_Oscn"), Entity));
}

qint16 clsDataOscn::UpdateRecord(clsOscn &Entity, const QString &OldItemcode)
{
    // Only the item code has an old value, so the partner and kind in Entity must be those of the
    // stored row. Changing item A to B finds the row by A and writes B into it.
    return cursorUpdateTested(
        updateOf(QStringLiteral("T_Oscn"), Entity,
                 {QStringLiteral("F_CardCode = ? and F_CardType = ? and F_ItemCode = ?"),
                  {Entity.CardCode, Entity.CardType, OldItemcode}}),
        2, 0);
}

qint16 clsDataOscn::DeleteRecord(clsOscn &Entity)
{
    statementUpdate(byKey("delete from T_Oscn where F_CardCode = ? and F_CardType = ? and "
                          "F_ItemCode = ?",
                          Entity),
                    0);
    return 0;
}

QVariant clsDataOscn::QueryByCardCodeOrItemCode(QList<clsOscn> &colOscn, const QString &CardCode,
                                                const QString &CardType, const QString &itemcode)
{
    qe::db::Conditions where;
    // CardType counts only together with a CardCode; with an empty CardCode it is ignored and both
    // kinds of partner are listed.
    if (!CardCode.isEmpty()) {
        where.add(QStringLiteral("o.F_CardCode = ?"), {CardCode});
        where.add(QStringLiteral("o.F_CardType = ?"), {CardType});
    }
    if (!itemcode.isEmpty())
        where.add(QStringLiteral("o.F_ItemCode = ?"), {itemcode});
    // The inner join leaves out numbers whose item is not in T_EItem.
    readList<clsOscn>(
        where.appliedTo(QStringLiteral("select o.F_CardCode, o.F_CardType, o.F_ItemCode, "
                                       "o.F_CardItem, e.F_ItemName, e.F_ItemDesc from T_Oscn o "
                                       "join T_EItem e on o.F_ItemCode = e.F_ItemNo")),
        colOscn,
        [](const Row &row, clsOscn &number) {
            fillColumns(row, number);
            number.ItemName = row.text(u"F_ItemName");
            number.ItemDesc = row.text(u"F_ItemDesc");
        },
        0, Trap::error());
    return {};
}

} // namespace suitestore
