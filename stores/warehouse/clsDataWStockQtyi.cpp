/*
 * Reads and changes the stock of an item at a storage place in T_WStockQtyi. Most methods address
 * a row by item and place identifier through one shared condition; two go by the place's name
 * instead, and others look at an item over all its places. Quantities are either set outright or,
 * in CheckUpdateStockQtyi, moved by a difference inside the SQL. Result codes differ between
 * methods: 2 is an error in most, but in AddRecord and UpdateRecord it tells whether the row was
 * there, and 0 is the error.
 */
#include "clsDataWStockQtyi.h"

#include <cfenv>
#include <cmath>

namespace stockstore {

using core::clsWStockQtyi;
using qe::db::DbError;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString places = QStringLiteral("T_WStockQtyi");

// The row of the record's item and place.
Statement rowOf(const clsWStockQtyi &e)
{
    // The parameters follow the order of the placeholders, so a statement with placeholders before
    // this condition must put its own values in front of them.
    return {QStringLiteral("F_ItemNo = ? and F_PlaceID = ?"), {e.ItemNo, e.PlaceID}};
}

Statement selectRowOf(const clsWStockQtyi &e, const QString &columns)
{
    const Statement row = rowOf(e);
    return {QStringLiteral("select %1 from T_WStockQtyi where %2").arg(columns, row.sql),
            row.params};
}

// The row of the item at the place of that name (none when no place has the name, an error
// when several have it).
Statement atNamedPlace(const QString &itemNo, const QString &placeName, const QString &more = {})
{
    // The extra condition lands at the very end of the statement, so it has to bring its own
    // leading " and " and can hold no placeholder, as only two values are bound.
    return {QStringLiteral("select F_StockQty from T_WStockQtyi where F_ItemNo = ? and F_PlaceID = "
                           "(select F_PlaceID from t_wplace where F_PlaceName = ?)%1")
                .arg(more),
            {itemNo, placeName}};
}

// A quantity rounded to six decimals, a half going to the even digit.
double sixDecimals(double value)
{
    // nearbyint follows the thread's current rounding mode, so the mode is set for the call and
    // put back afterwards. 0.1 + 0.2 and 0.3 both come out as 0.3 here; a scaled 2.5 becomes 2 and
    // a scaled 3.5 becomes 4.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * 1e6) / 1e6;
    std::fesetround(previous);
    return rounded;
}

// Runs one step of the add, marking its errors with the step as the add reports them.
void step(const QString &mark, const std::function<void()> &work)
{
    try {
        work();
    } catch (const DbError &e) {
        // The error number is kept, so handling that goes by the number still works; just the text
        // grows.
        throw DbError(e.number(), e.text() + mark);
    }
}

} // namespace

qint16 clsDataWStockQtyi::UpdateRecordByItemNo(clsWStockQtyi &Entity)
{
    const Statement row = rowOf(Entity);
    // The new quantity is bound first because its placeholder stands before those of the key.
    return cursorUpdate(
        {QStringLiteral("update T_WStockQtyi set F_StockQty = ? where %1").arg(row.sql),
         Params{Entity.StockQty} + row.params},
        2);
}

qint16 clsDataWStockQtyi::AddRecord(clsWStockQtyi &Entity)
{
    return trapped(Trap::error(), 0, [&]() -> qint16 {
        // The lookup decides between 2 and an insert, so an existing row is never overwritten. Its
        // errors carry the lookup's SQL as their mark, those of the insert the text "3".
        const Statement lookup = selectRowOf(Entity, QStringLiteral("F_ItemNo"));
        bool exists = false;
        step(lookup.sql, [&] { exists = exec(lookup).next(); });
        if (exists)
            return 2;
        step(QStringLiteral("3"), [&] { exec(insertOf(places, Entity)); });
        return 1;
    });
}

qint16 clsDataWStockQtyi::UpdateRecord(clsWStockQtyi &Entity)
{
    return cursorUpdateTested(updateOf(places, Entity, rowOf(Entity)), 2, 0);
}

qint16 clsDataWStockQtyi::QueryByID(clsWStockQtyi &Entity)
{
    return readRecord(
        selectRowOf(Entity, QStringLiteral("F_ItemNo, F_PlaceID, F_StockQty, F_LastDay")),
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataWStockQtyi::CheckItemStockQty(clsWStockQtyi &Entity, const QString &PlaceName)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        qe::db::Cursor q = exec(atNamedPlace(Entity.ItemNo, PlaceName));
        // Without a row the answer is 0 even when the asked quantity is 0.
        if (!q.next())
            return 0;
        // Both sides are rounded, so 0.3 on hand is enough for an asked 0.30000000000000004.
        return sixDecimals(Row(q).number(u"F_StockQty")) >= sixDecimals(Entity.StockQty) ? 1 : 0;
    });
}

qint16 clsDataWStockQtyi::QueryItemNoAndPlaceName(clsWStockQtyi &Entity, const QString &PlaceName)
{
    return readRecord(
        atNamedPlace(Entity.ItemNo, PlaceName, QStringLiteral(" and F_StockQty > 0")),
        [&](const Row &row) { row.fill(Entity, {"StockQty"}); }, 2, Trap::stop());
}

qint16 clsDataWStockQtyi::CheckItemNo(clsWStockQtyi &Entity)
{
    // One row with stock settles the question, hence the limit and the empty row handler. Rows
    // left at 0 do not count.
    return readRecord(
        {QStringLiteral("select F_ItemNo from T_WStockQtyi where F_ItemNo = ? "
                        "and F_StockQty > 0 limit 1"),
         {Entity.ItemNo}},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataWStockQtyi::QueryItemNoRecord(clsWStockQtyi &Entity)
{
    // The grouping makes an item without rows yield no row at all; a bare sum would yield one row
    // holding null. The alias gives the sum the column name of the StockQty field.
    return readRecord(
        {QStringLiteral("select sum(F_StockQty) as F_StockQty from T_WStockQtyi "
                        "where F_ItemNo = ? group by F_ItemNo"),
         {Entity.ItemNo}},
        [&](const Row &row) { row.fill(Entity, {"StockQty"}); }, 2, Trap::critical());
}

qint16 clsDataWStockQtyi::GetAllRecordByItemNo(QList<clsWStockQtyi> &collAllRecord,
                                               const QString &ItemNo)
{
    return readList<clsWStockQtyi>(
        {QStringLiteral("select F_ItemNo, F_PlaceID, F_StockQty, F_LastDay from T_WStockQtyi "
                        "where F_ItemNo = ?"),
         {ItemNo}},
        collAllRecord, [](const Row &row, clsWStockQtyi &e) { row.fill(e); }, 2, Trap::critical());
}

qint16 clsDataWStockQtyi::QueryStockQtyiRecord(clsWStockQtyi &Entity)
{
    // The date is neither selected nor named in the fill, which is the difference from QueryByID.
    return readRecord(
        selectRowOf(Entity, QStringLiteral("F_ItemNo, F_PlaceID, F_StockQty")),
        [&](const Row &row) {
            row.fill(Entity, {"ItemNo", "PlaceID", "StockQty"});
        },
        2, Trap::stop());
}

qint16 clsDataWStockQtyi::CheckUpdateStockQtyi(clsWStockQtyi &Entity, QString &Status)
{
    trapped(Trap::error(), 0, [&]() -> qint16 {
        const Statement row = rowOf(Entity);
        // With 10 on hand and StockQty 4, "Add" leaves 6 and "Delete" leaves 14. The subtraction
        // has no lower limit, so whether the place holds enough has to be settled before the call.
        // Another status moves nothing, yet the row is still read back.
        if (Status == QLatin1StringView("Add")) {
            exec({QStringLiteral("update T_WStockQtyi set F_StockQty = F_StockQty - ? where %1")
                      .arg(row.sql),
                  Params{Entity.StockQty} + row.params});
        } else if (Status == QLatin1StringView("Delete")) {
            // The date of today goes into a new row only; an existing row keeps its F_LastDay.
            exec({QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_PlaceID, F_StockQty, "
                                 "F_LastDay) values (?, ?, ?, curdate()) on duplicate key update "
                                 "F_StockQty = F_StockQty + values(F_StockQty)"),
                  {Entity.ItemNo, Entity.PlaceID, Entity.StockQty}});
        }
        // The moved row is read back; a move of a place without stock ends here.
        if (!exec(selectRowOf(Entity, QStringLiteral("F_StockQty"))).next())
            throw DbError::noCurrentRow();
        return 0;
    });
    return 0;
}

qint16 clsDataWStockQtyi::UpdateAddStockQtyi(clsWStockQtyi &Entity)
{
    // A row of 10 set with 4 ends at 4, not 14, and its date is renewed in either case.
    return statementUpdate(
        {QStringLiteral("insert into T_WStockQtyi (F_ItemNo, F_StockQty, F_PlaceID, F_LastDay) "
                        "values (?, ?, ?, curdate()) on duplicate key update "
                        "F_StockQty = values(F_StockQty), F_LastDay = curdate()"),
         {Entity.ItemNo, Entity.StockQty, Entity.PlaceID}},
        2);
}

} // namespace stockstore
