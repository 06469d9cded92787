/*
 * Stores purchase-order headers in T_CPurh and answers the searches over them. A header is
 * addressed by its order number; the general search turns a filter into bound conditions, some of
 * which look into the order's lines in T_CPuri. Reading one header has a plain and a locking form
 * that share the same code, so a caller about to change an order can hold its row first. The list
 * of recent order numbers is also limited by the user's supplier rights.
 */
#include "clsDataCPurh.h"

#include "platform/runtime/Kinds.h"

namespace purchstore {

using core::clsCPurh;
using qe::db::Cursor;
using qe::db::likeContains;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_CPurh");

Statement byNumber(const clsCPurh &e)
{
    return {QStringLiteral("F_PurNo = ?"), {e.PurNo}};
}

// The conditions of the purchase-order query, each with its value bound.
Statement conditionsOf(const CPurhFilter &filter)
{
    qe::db::Conditions c;
    // Using exists keeps an order to one result row however many lines match, where a join would
    // repeat it. Each condition gets its own exists, so different lines may satisfy them: item A1
    // on one line and a fitting F_ProdNo on another select the order.
    const QString anyLine =
        QStringLiteral("exists (select 1 from T_CPuri i where i.F_PurNo = h.F_PurNo and %1)");
    c.contains(QStringLiteral("h.F_ProviderNo"), filter.ProviderNo);
    c.contains(QStringLiteral("h.F_BuyerID"), filter.BuyerID);
    // The number is compared as text, so a part of it is enough: "12" finds order 4123.
    c.contains(QStringLiteral("cast(h.F_PurNo as char)"), filter.PurNo);
    // The date is compared as year-month-day text, so "-03-" finds the orders of March in any
    // year.
    c.contains(QStringLiteral("date_format(h.F_PurDate, '%Y-%m-%d')"), filter.PurDate);
    if (!filter.ItemNo.isEmpty())
        c.add(anyLine.arg(QStringLiteral("i.F_ItemNo like ?")), {likeContains(filter.ItemNo)});
    // The test is whether a bound was given, not its value, so a bound of 0 still adds a
    // condition. Both bounds are inclusive.
    if (filter.ProdNoFrom)
        c.add(anyLine.arg(QStringLiteral("i.F_ProdNo >= ?")), {*filter.ProdNoFrom});
    if (filter.ProdNoTo)
        c.add(anyLine.arg(QStringLiteral("i.F_ProdNo <= ?")), {*filter.ProdNoTo});
    if (filter.Status)
        c.add(QStringLiteral("h.F_Status = ?"), {*filter.Status});
    return c.appliedTo(QStringLiteral("select h.* from T_CPurh h"));
}

} // namespace

qint16 clsDataCPurh::QueryAll(QList<clsCPurh> &colCPurh, const CPurhFilter &filter)
{
    return readList<clsCPurh>(
        conditionsOf(filter), colCPurh, [](const Row &row, clsCPurh &e) { row.fill(e); }, 2,
        Trap::stop());
}

qint16 clsDataCPurh::DeleteRecord(clsCPurh &objEntCPurh)
{
    return cursorDeleteTested(headers, byNumber(objEntCPurh), 2, 0, Trap::stop());
}

qint16 clsDataCPurh::UpdateRecord(clsCPurh &objEntCPurh)
{
    // The codes are the reverse of the supplier store's: 2 for no such order, 0 for an error.
    return cursorUpdateTested(updateOf(headers, objEntCPurh, byNumber(objEntCPurh)), 2, 0);
}

qint16 clsDataCPurh::AddRecord(clsCPurh &objEntCPurh)
{
    // The insert runs only when the number is free, so an existing order is not overwritten.
    return guardedAdd(
        {QStringLiteral("select 1 from T_CPurh where F_PurNo = ?"), {objEntCPurh.PurNo}},
        insertOf(headers, objEntCPurh));
}

// Sorting with limit 1 gives no row on a day without orders, so dblMaxPurNo then keeps the
// caller's value; max() would give a row holding null.
qint16 clsDataCPurh::QueryMaxPurNo(const qe::OleDate &mydate, double &dblMaxPurNo)
{
    return readRecord(
        {QStringLiteral("select F_PurNo from T_CPurh where F_PurDate = ? "
                        "order by F_PurNo desc limit 1"),
         {qe::kinds::dateToDb(mydate)}},
        [&](const Row &row) { dblMaxPurNo = row.number(u"F_PurNo"); }, 2, Trap::stop());
}

qint16 clsDataCPurh::QueryDate(const qe::OleDate &mydate)
{
    // Only the existence of a row matters, so no column is read and the callback is empty.
    return readRecord(
        {QStringLiteral("select 1 from T_CPurh where F_PurDate = ? limit 1"),
         {qe::kinds::dateToDb(mydate)}},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataCPurh::QueryByID(clsCPurh &objEntCPurh)
{
    return readHeader(objEntCPurh, QString());
}

qint16 clsDataCPurh::QueryByIDForUpdate(clsCPurh &objEntCPurh)
{
    // The leading space separates the clause from the question mark it is appended to. The row
    // lock lasts until the transaction ends, so the caller must have one open.
    return readHeader(objEntCPurh, QStringLiteral(" for update"));
}

qint16 clsDataCPurh::readHeader(clsCPurh &objEntCPurh, const QString &lock)
{
    return readRecord(
        {QStringLiteral("select * from T_CPurh where F_PurNo = ?") + lock, {objEntCPurh.PurNo}},
        [&](const Row &row) {
            // The number the order was asked by stays as the caller wrote it.
            const double asked = objEntCPurh.PurNo;
            row.fill(objEntCPurh);
            objEntCPurh.PurNo = asked;
        },
        2, Trap::stop());
}

qint16 clsDataCPurh::QueryAllPurNo(QList<double> &dblPurNo, const QString &UserId)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblPurNo = {0.0};
        // From the day after the first of the month eleven months before the server's month.
        const QString since =
            QStringLiteral("h.F_PurDate > date_format(curdate() - interval 11 month, '%Y-%m-01')");
        const Statement visible = selectWithinDataRights(
            QStringLiteral("S"), QStringLiteral("T_CPurh"), QStringLiteral("F_ProviderNo"), UserId);
        // The rights select becomes the derived table h, the alias the date condition uses. That
        // condition has no question mark, so the rights values are the only ones to bind.
        Cursor q = exec({QStringLiteral("select h.F_PurNo from (%1) h where %2 "
                                        "order by h.F_PurNo desc")
                             .arg(visible.sql, since),
                         visible.params});
        while (q.next())
            dblPurNo.append(Row(q).number(u"F_PurNo"));
        // The placeholder is counted, so only a size above 1 means an order was found.
        return dblPurNo.size() > 1 ? 1 : 0;
    });
}

} // namespace purchstore
