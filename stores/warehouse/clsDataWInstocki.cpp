/*
 * Stores the lines of stock-in notes in T_WInStocki and answers queries over them: lists by order,
 * batch, note or filter, and sums of the quantities taken in. The lists of lines run through one
 * common read that fixes the order by note and line number, and the filter is turned into bound
 * conditions by one helper that works under different table aliases. The sums come from one select
 * head and one reader, which must agree on their column names. Date, department and kind of
 * stock-in are not read from the lines but from the header table T_WInStockh.
 */
#include "clsDataWInstocki.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/runtime/Kinds.h"

namespace stockstore {

using core::clsCPuri;
using core::clsWInStocki;
using core::clsWPlace;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_WInStocki");

Statement lineKey(const clsWInStocki &e)
{
    // Note and line number identify a line only together, so both must be set in the record before
    // a single line is read, changed or deleted.
    return {QStringLiteral("F_ItemiNO = ? and F_No = ?"), {e.ItemINo, e.No}};
}

// The stock-in query's criteria on the lines named by alias, each value bound.
void narrow(qe::db::Conditions &c, const WInStockiFilter &f, const QString &alias)
{
    // A criterion that is not set adds no condition. One that is set to an empty text still counts
    // and selects the lines with an empty value.
    const auto add = [&](const QString &condition, const auto &value) {
        if (value)
            c.add(condition.arg(alias), {QVariant::fromValue(*value)});
    };
    add(QStringLiteral("%1.F_ChkItemINo >= ?"), f.ChkItemINoFrom);
    add(QStringLiteral("%1.F_ChkItemINo <= ?"), f.ChkItemINoTo);
    add(QStringLiteral("%1.F_ProdNo >= ?"), f.ProdNoFrom);
    add(QStringLiteral("%1.F_ProdNo <= ?"), f.ProdNoTo);
    add(QStringLiteral("%1.F_PurNo >= ?"), f.PurNoFrom);
    add(QStringLiteral("%1.F_PurNo <= ?"), f.PurNoTo);
    add(QStringLiteral("%1.F_ItemNo >= ?"), f.ItemNoFrom);
    add(QStringLiteral("%1.F_ItemNo <= ?"), f.ItemNoTo);
    // Department and date are tested on the header, so these criteria choose notes, and the line
    // passes when its note is among them.
    const QString ofNotes =
        QStringLiteral("%1.F_ItemINo in (select F_ItemINo from T_WInStockh where %2)");
    // The two-argument arg replaces both markers in one pass and puts a "%1" back in the first
    // place, so the marker survives for add to fill with the alias.
    add(ofNotes.arg(QStringLiteral("%1"), QStringLiteral("F_DepartNo = ?")), f.DepartNo);
    // A bound comes either as a date, converted here to the database form, or as text, which is
    // bound unchanged. An unset bound stays unset, so add skips it.
    const auto dated = [](const std::optional<DateBound> &d) -> std::optional<QVariant> {
        if (!d)
            return std::nullopt;
        if (const auto *day = std::get_if<qe::OleDate>(&*d))
            return qe::kinds::dateToDb(*day);
        return QVariant(std::get<QString>(*d));
    };
    // The two bounds are independent and both include their own day: from 2024-03-01 to 2024-03-31
    // takes in notes of the first and the last day, and one bound alone leaves the other side
    // open.
    add(ofNotes.arg(QStringLiteral("%1"), QStringLiteral("F_ItemIDate >= ?")),
        dated(f.ItemIDateFrom));
    add(ofNotes.arg(QStringLiteral("%1"), QStringLiteral("F_ItemIDate <= ?")),
        dated(f.ItemIDateTo));
}

// One condition with its value, as the reads of a single order, batch or note narrow by.
qe::db::Conditions only(const QString &condition, const QVariant &value)
{
    qe::db::Conditions c;
    c.add(condition, {value});
    return c;
}

// The sums of what the selected lines took in, into the record: nulls count as 0.
void sumInto(Cursor &q, clsWInStocki &e)
{
    // A sum without group by returns one row even when no line matches, so having none is an error
    // and not an empty result.
    if (!q.next())
        throw qe::db::DbError::noCurrentRow();
    const Row row(q);
    // The names must stay those the select head below gives its columns.
    e.InQty = row.number(u"inqty");
    e.BkQty = row.number(u"bkqty");
}

// The text expects the lines under the alias i and ends in a space, because the callers append
// their from clause directly.
const QString sums = QStringLiteral(
    "select coalesce(sum(i.F_InQty), 0) as inqty, coalesce(sum(i.F_Bkqty), 0) as bkqty ");

} // namespace

qint16 clsDataWInstocki::lines(const qe::db::Conditions &which, QList<clsWInStocki> &colWinStocki,
                               const Trap &trap)
{
    Statement select = which.appliedTo(QStringLiteral("select * from T_WInStocki"));
    // The order is appended last, since the where clause has to stand before it. It lists a note's
    // lines together and keeps repeated reads in the same sequence.
    select.sql += QStringLiteral(" order by F_ItemiNO, F_No");
    return readList<clsWInStocki>(
        select, colWinStocki, [](const Row &row, clsWInStocki &e) { row.fill(e); }, 2, trap);
}

QVariant clsDataWInstocki::QueryByPurNo(QList<clsWInStocki> &colWinStocki, const QString &strPurNo)
{
    return QVariant::fromValue(
        lines(only(QStringLiteral("F_PurNo = ?"), strPurNo), colWinStocki, Trap::critical()));
}

qint16 clsDataWInstocki::QueryByChkItemINo(clsWInStocki &Entity)
{
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        Cursor q = exec({sums + QStringLiteral("from T_WInStocki i "
                                               "where i.F_ChkItemiNO = ? and i.F_ItemNo = ?"),
                         {Entity.Chkitemino, Entity.ItemNo}});
        sumInto(q, Entity);
        // Returned also when no line matches; both quantities are then 0, so the code alone does
        // not tell whether anything came in.
        return 1;
    });
}

QVariant clsDataWInstocki::QueryByStrSql(QList<clsWInStocki> &colWinStocki,
                                         const WInStockiFilter &StrSql)
{
    qe::db::Conditions c;
    // The common read selects from the table without an alias, so the table's own name serves as
    // one. A filter with nothing set lists every line.
    narrow(c, StrSql, table);
    return QVariant::fromValue(lines(c, colWinStocki, Trap::critical()));
}

qint16 clsDataWInstocki::getInStockQtyByType(clsWInStocki &Entity, qint16 SType)
{
    Statement source;
    // The type decides which reference ties a line to its source: types 1 and 2 use an order
    // number with batch and item, type 3 the purchase number and item without a batch. For type 3
    // the bound values are 3, PurNo and ItemNo, in that order.
    switch (SType) {
    case 1:
        source = {QStringLiteral(" and i.F_WoNO = ? and i.F_ProdNo = ? and i.F_ItemNo = ?"),
                  {Entity.WoNo, Entity.ProdNo, Entity.ItemNo}};
        break;
    case 2:
        source = {QStringLiteral(" and i.F_OrderoutNo = ? and i.F_ProdNo = ? and i.F_ItemNo = ?"),
                  {Entity.OrderOutNo, Entity.ProdNo, Entity.ItemNo}};
        break;
    case 3:
        source = {QStringLiteral(" and i.F_PurNo = ? and i.F_ItemNo = ?"),
                  {Entity.PurNo, Entity.ItemNo}};
        break;
    default:
        // With any other type no reference is added, and the sums run over all lines of the notes
        // of that type.
        break;
    }
    // The outcome of the trapped work is dropped and the caller gets 0 in every case. When the
    // query fails, InQty and BkQty keep their earlier values.
    trapped(Trap::error(), 0, [&]() -> qint16 {
        Cursor q = exec({sums +
                             QStringLiteral("from T_WInStocki i join T_WInStockh h "
                                            "on h.F_ItemiNO = i.F_ItemiNO "
                                            "where h.F_Initype = ?") +
                             source.sql,
                         qe::db::Params{SType} + source.params});
        sumInto(q, Entity);
        return 0;
    });
    return 0;
}

qe::OleDate clsDataWInstocki::QueryLastInDate(qe::OleDate &datLastInDate, clsWInStocki &Entity)
{
    return qe::OleDate(trapped(Trap::stop(), 2, [&]() -> qint16 {
        // The date belongs to the header, so the newest note is sought that has at least one line
        // of this batch and item. The result goes out through datLastInDate.
        Cursor q = exec({QStringLiteral("select max(h.F_ItemIDate) as lastday from T_WInStockh h "
                                        "where exists (select 1 from T_WInStocki i "
                                        "where i.F_ItemiNO = h.F_ItemiNO and i.F_ProdNo = ? "
                                        "and i.F_ItemNo = ?)"),
                         {Entity.ProdNo, Entity.ItemNo}});
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        datLastInDate = Row(q).date(u"lastday");
        return 1;
    }));
}

qint16 clsDataWInstocki::QueryForInStock(double &dblTotQty, double &dblTotBkQty, clsCPuri &Entity)
{
    // The returned quantity is summed in a subselect of its own. Joined to the lines, each return
    // would count once per stock-in line: with two lines, a return of 15 would be taken as 30.
    // Number and item are bound twice, first for the subselect and then for the lines.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Returns count whether they were made before or after stock-in.
        Cursor q = exec({QStringLiteral("select count(*) as n, coalesce(sum(F_InQty), 0) as inqty, "
                                        "coalesce(sum(F_Bkqty), 0) as bkqty, "
                                        "(select coalesce(sum(F_BackQty), 0) from t_wpurouti "
                                        "where F_PurNo = ? and F_ItemNo = ?) as backqty "
                                        "from T_WInStocki where F_PurNo = ? and F_ItemNo = ?"),
                         {Entity.PurNo, Entity.ItemNo, Entity.PurNo, Entity.ItemNo}});
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        const Row row(q);
        // The count separates an order with no stock-in line from one whose lines add up to 0. In
        // the first case the code is 0 and both totals stay as they were, even if returns exist.
        if (row.number(u"n") == 0)
            return 0;
        // Lines of 60 and 40 with returns of 15 give 85. The bkqty sum is handed out separately
        // and is not part of this figure.
        dblTotQty = row.number(u"inqty") - row.number(u"backqty");
        dblTotBkQty = row.number(u"bkqty");
        return 1;
    });
}

qint16 clsDataWInstocki::QueryBy(const WInStockiFilter &StrSql, QList<clsWPlace> &colByStrSql)
{
    qe::db::Conditions c;
    narrow(c, StrSql, QStringLiteral("t1"));
    // This condition joins the two tables, so it must be there whatever the filter holds; without
    // it each line would pair with every place. Lines whose place is not in t_wplace drop out.
    c.add(QStringLiteral("t1.F_PlaceID = t2.F_PlaceID"));
    Statement select = c.appliedTo(
        QStringLiteral("select t2.F_PlaceName, t1.F_ItemINo from T_WInStocki t1, t_wplace t2"));
    // There is one record per line and no distinct, so a place used by three lines of a note is
    // listed three times.
    select.sql += QStringLiteral(" order by t1.F_ItemINo, t1.F_No");
    return readList<clsWPlace>(
        select, colByStrSql,
        [](const Row &row, clsWPlace &e) {
            e.PlaceName = row.text(u"F_PlaceName");
            // PlaceID carries the note number here, not the id of the place. The number goes
            // through exactNumber first, because QString::number keeps only six significant digits
            // of a double: 20240305001 would read 2.02403e+10.
            e.PlaceID = QString::number(qe::db::exactNumber(row.number(u"F_ItemINo")));
        },
        2, Trap::plain());
}

qint16 clsDataWInstocki::QueryByProdNo(QList<clsWInStocki> &colWinStocki, double dblProdNo)
{
    return lines(only(QStringLiteral("F_ProdNo = ?"), dblProdNo), colWinStocki, Trap::stop());
}

qint16 clsDataWInstocki::QueryID(clsWInStocki &objEntWinStocki)
{
    const Statement key = lineKey(objEntWinStocki);
    return readRecord(
        {QStringLiteral("select * from T_WInStocki where ") + key.sql, key.params},
        [&](const Row &row) {
            // Note and line number are left out, being the key the caller came with. The other
            // fifteen are those UpdateRecord writes, so a line read here can be changed and
            // written back without losing a value; a new column belongs in both lists.
            row.fill(objEntWinStocki, {"ProdNo", "PlaceID", "WoNo", "OrderOutNo", "PurNo", "ItemNo",
                                       "SItemNo", "F_Type", "InQty", "Incause", "Chkitemino",
                                       "Accno", "Price", "Remark", "BkQty"});
        },
        2, Trap::stop());
}

qint16 clsDataWInstocki::DeleteRecord(clsWInStocki &objEntWinStocki)
{
    // Only the line goes; the header and the other lines of the note keep their numbers.
    return cursorDeleteTested(table, lineKey(objEntWinStocki), 2, 0, Trap::stop());
}

qint16 clsDataWInstocki::UpdateRecord(clsWInStocki &objEntWinStocki)
{
    // All fifteen columns are written from the record, so fields the caller did not fill overwrite
    // what is stored.
    return cursorUpdateTested(
        updateOf(table, objEntWinStocki,
                 {"ProdNo", "PlaceID", "WoNo", "OrderOutNo", "PurNo", "ItemNo", "SItemNo", "F_Type",
                  "InQty", "Incause", "Chkitemino", "Accno", "Price", "Remark", "BkQty"},
                 lineKey(objEntWinStocki)),
        2, 0);
}

qint16 clsDataWInstocki::AddRecord(clsWInStocki &objEntWinStocki)
{
    const Statement key = lineKey(objEntWinStocki);
    // The test is on note and line number, not on the item, so one note can hold the same item in
    // several lines.
    return guardedAdd({QStringLiteral("select 1 from T_WInStocki where ") + key.sql, key.params},
                      insertOf(table, objEntWinStocki));
}

QVariant clsDataWInstocki::QueryAll(QList<clsWInStocki> &colWinStocki, const QString &strItemINo)
{
    return QVariant::fromValue(
        lines(only(QStringLiteral("F_ItemiNO = ?"), strItemINo), colWinStocki, Trap::stop()));
}

} // namespace stockstore
