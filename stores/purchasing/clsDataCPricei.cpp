/*
 * Stores supplier quotation lines in T_CPricei and looks up the prices an item was quoted at. A
 * line is addressed by quotation number and item number, through one condition shared by lookup,
 * add, single delete and rewrite. Reads hand a callback to readRecord or readList, so a record
 * changes only when a row was found; writes build their SQL from the record and a column list. The
 * class keeps no fields of its own, and errors come back as code 2.
 */
#include "clsDataCPricei.h"

#include "platform/db/DocumentNumbers.h"

namespace purchstore {

using core::clsCPricei;
using qe::db::DbError;
using qe::db::exactNumber;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString lines = QStringLiteral("T_CPricei");

// The columns an add and a rewrite write from the record: all but the quotation number and
// the flag.
#define QE_CPRICEI_WRITTEN                                                                         \
    "ItemNo", "CurrencyID", "Account1", "Account2", "TaxSort", "Tax", "DisCount", "Price",         \
        "StartDate", "EndDate", "Remark", "BkQty", "No", "ProdNo", "OrdQty", "PurQty",             \
        "DeliverDate", "InQty", "InDate", "BackQty", "BackDate", "Status", "SendMode", "Package",  \
        "Rate", "SItemNo", "PrjCode", "ItemName", "FcTotal", "LcTotal", "SOrderNo", "ItemGross",   \
        "TrgType", "TrgCode", "TrgLine", "BaseType", "BaseCode", "BaseLine"

// A line as the reads give it: a null tax group or shipping mode reads as "0".
void readLine(const Row &row, clsCPricei &e)
{
    // The fill comes first because the two defaulted texts must replace what it put there for a
    // null column.
    row.fill(e);
    e.TaxSort = row.text(u"F_TaxSort", QStringLiteral("0"));
    e.SendMode = row.text(u"F_SendMode", QStringLiteral("0"));
}

// Matches at most one line, as the table holds one per quotation and item. The values stand in the
// order of the question marks, so a caller that puts the text into a longer statement must pass
// the params along with it.
Statement lineOf(double PriceNo, const QString &ItemNo)
{
    return {QStringLiteral("F_PriceNo = ? and F_ItemNo = ?"), {exactNumber(PriceNo), ItemNo}};
}

} // namespace

// The select must take the item number as its single parameter and name its result columns
// F_CurrencyID and F_Price. Without a row the callback does not run and the record keeps its
// earlier price, so check the return code before using it.
qint16 clsDataCPricei::priceOf(clsCPricei &Entity, const QString &select)
{
    return readRecord(
        {select, {Entity.ItemNo}},
        [&](const Row &row) {
            row.fill(Entity, {"CurrencyID", "Price"});
        },
        2, Trap::stop());
}

// Amounts are compared as stored, without currency conversion; the currency returned is that of
// the winning line.
qint16 clsDataCPricei::QueryHighPrice(clsCPricei &Entity)
{
    return priceOf(Entity, QStringLiteral("select F_CurrencyID, F_Price from T_CPricei "
                                          "where F_ItemNo = ? order by F_Price desc limit 1"));
}

// Grouping keeps different currencies out of one average. With lines of 10 and 14 in CNY and 3 in
// USD the groups are CNY 12 and USD 3, and the first in currency order gives CNY and 12. The alias
// F_Price lets priceOf read the average like a stored price.
qint16 clsDataCPricei::QueryAvgPrice(clsCPricei &Entity)
{
    return priceOf(Entity, QStringLiteral("select F_CurrencyID, avg(F_Price) as F_Price "
                                          "from T_CPricei where F_ItemNo = ? "
                                          "group by F_CurrencyID order by F_CurrencyID limit 1"));
}

qint16 clsDataCPricei::QueryLowPrice(clsCPricei &Entity)
{
    return priceOf(Entity, QStringLiteral("select F_CurrencyID, F_Price from T_CPricei "
                                          "where F_ItemNo = ? order by F_Price limit 1"));
}

// Newest goes by quotation number, not by StartDate: the numbers begin with the day, so a later
// day gives a higher number.
qint16 clsDataCPricei::QueryNewPrice(clsCPricei &Entity)
{
    return priceOf(Entity, QStringLiteral("select F_CurrencyID, F_Price from T_CPricei "
                                          "where F_ItemNo = ? order by F_PriceNo desc limit 1"));
}

// The supplier is on the header, so the subquery collects the supplier's quotation numbers first.
// If those are 5, 8 and 9 and the item is on 5 and 8, the line of 8 is returned: a later quotation
// without the item does not hide it.
qint16 clsDataCPricei::QueryLast(clsCPricei &Entity, const QString &strCProviderNo)
{
    return readRecord(
        {QStringLiteral("select * from T_CPricei where F_ItemNo = ? and F_PriceNo in "
                        "(select F_PriceNo from T_CPriceh where F_ProviderNo = ?) "
                        "order by F_PriceNo desc limit 1"),
         {Entity.ItemNo, strCProviderNo}},
        [&](const Row &row) {
            // The full copy would replace the item number with the stored text, so the caller's is
            // put back. PriceNo stays changed, as it tells which quotation the line came from.
            const QString asked = Entity.ItemNo;
            readLine(row, Entity);
            Entity.ItemNo = asked;
        },
        2, Trap::stop());
}

qint16 clsDataCPricei::QueryByID(clsCPricei &Entity)
{
    const Statement where = lineOf(Entity.PriceNo, Entity.ItemNo);
    return readRecord(
        {QStringLiteral("select * from T_CPricei where ") + where.sql, where.params},
        [&](const Row &row) {
            // Both key fields are put back after the copy, so the caller can go on using them
            // exactly as passed.
            const double priceNo = Entity.PriceNo;
            const QString itemNo = Entity.ItemNo;
            readLine(row, Entity);
            Entity.PriceNo = priceNo;
            Entity.ItemNo = itemNo;
        },
        2, Trap::stop());
}

// Records go behind those already in objColl, so positions match the quotation's lines only when
// the caller passes an empty list.
qint16 clsDataCPricei::QueryPriceiRecord(QList<clsCPricei> &objColl, double PriceNo)
{
    // The quotation window pairs these records with its grid rows by position when it saves
    // a change, so they come in the order of the line key.
    return readList<clsCPricei>(
        {QStringLiteral("select * from T_CPricei where F_PriceNo = ? order by F_ItemNo"),
         {exactNumber(PriceNo)}},
        objColl, readLine, 2, Trap::stop());
}

qint16 clsDataCPricei::QueryEItemNo(core::clsEItem &Entity)
{
    return readRecord(
        {QStringLiteral("select F_ItemNo, F_ItemName, F_ItemDesc, F_Unit "
                        "from T_EItem where F_ItemNo = ?"),
         {Entity.ItemNo}},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataCPricei::AddRecord(clsCPricei &Entity)
{
    const Statement where = lineOf(Entity.PriceNo, Entity.ItemNo);
    clsCPricei line = Entity;
    // The flag is cleared on a copy: the new line starts unflagged while the caller's record keeps
    // its value.
    line.Flags = 0;
    return guardedAdd({QStringLiteral("select 1 from T_CPricei where ") + where.sql, where.params},
                      insertOf(lines, line, {"PriceNo", QE_CPRICEI_WRITTEN, "Flags"}), 2,
                      Trap::error(), 0);
}

// The header in T_CPriceh is left alone, just as deleting a header leaves its lines, so removing a
// whole quotation takes both calls.
qint16 clsDataCPricei::DeleteAllRecorder(double OrderNo)
{
    return cursorDeleteEvery(lines, {QStringLiteral("F_PriceNo = ?"), {exactNumber(OrderNo)}}, 2,
                             Trap::critical());
}

qint16 clsDataCPricei::DeleteCPricei(clsCPricei &Entity)
{
    return cursorDeleteEvery(lines, lineOf(Entity.PriceNo, Entity.ItemNo), 2, Trap::critical());
}

// ItemNo is the number the line has now, Entity.ItemNo the one it gets: with "A" and "B", line A
// of the quotation becomes line B. The first query tells a quotation without lines (0) from one
// that merely lacks this item, which throws and leaves trapped as 2.
qint16 clsDataCPricei::UpdateRecord(clsCPricei &Entity, const QString &ItemNo)
{
    return trapped(Trap::error(), 2, [&]() -> qint16 {
        if (!exec({QStringLiteral("select 1 from T_CPricei where F_PriceNo = ? limit 1"),
                   {exactNumber(Entity.PriceNo)}})
                 .next())
            return 0;
        // The quotation has lines but none of that item: nothing to rewrite is an error.
        if (exec(updateOf(lines, Entity, {QE_CPRICEI_WRITTEN}, lineOf(Entity.PriceNo, ItemNo)))
                .numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 1;
    });
}

} // namespace purchstore
