/*
 * Stores and reads the header rows of T_WInStockh, and answers which notes exist for a day or are
 * visible to a user. Single rows are found by the note number alone. The codes differ between the
 * two groups of methods: the writes return 0 on an error and 2 when the number is missing or
 * already taken, the reads return 2 on an error and 0 when nothing is found.
 */
#include "clsDataWInStockh.h"

#include "platform/db/DocumentNumbers.h"
#include "platform/runtime/Kinds.h"

namespace stockstore {

using core::clsWInStockh;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WInStockh");

Statement byNumber(const clsWInStockh &e)
{
    return {QStringLiteral("F_ItemiNO = ?"), {e.ItemINo}};
}

} // namespace

qint16 clsDataWInStockh::DeleteRecord(clsWInStockh &objEntWinStockh)
{
    return cursorDeleteTested(headers, byNumber(objEntWinStockh), 2, 0, Trap::stop());
}

qint16 clsDataWInStockh::UpdateRecord(clsWInStockh &objEntWinStockh)
{
    // The number is not in the list, as it is the key of the row. Every listed column is
    // overwritten with what the record holds, so a caller who changes one field needs the others
    // filled first; QueryByID fills the same seventeen.
    return cursorUpdateTested(
        updateOf(headers, objEntWinStockh,
                 {"ItemIDate", "Tabler", "TableDate", "InIType", "DepartNo", "ProviderName",
                  "Delivery", "OrderType", "DueDate", "TaxDate", "BuYerID", "DeliverAddr",
                  "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"},
                 byNumber(objEntWinStockh)),
        2, 0);
}

qint16 clsDataWInStockh::AddRecord(clsWInStockh &objEntWinStockh)
{
    const Statement where = byNumber(objEntWinStockh);
    return guardedAdd(
        {QStringLiteral("select 1 from T_WinStockh where ") + where.sql, where.params},
        insertOf(headers, objEntWinStockh));
}

qint16 clsDataWInStockh::QueryMaxItemINo(const qe::OleDate &mydate, double &maxItemINo)
{
    // The sorted read yields no row on a day without notes, which gives the code 0. A max() would
    // yield a row holding null and look like a find.
    return readRecord(
        {QStringLiteral("select F_ItemINo from T_WInStockh where F_ItemIDate = ? "
                        "order by F_ItemINo desc limit 1"),
         {qe::kinds::dateToDb(mydate)}},
        [&](const Row &row) {
            // The window numbers the next note from this highest one.
            qe::db::requireNumberAfter(row.number(u"F_ItemINo"));
            // Assigned only after the check above has passed, so a refused day leaves the caller's
            // value alone. A highest number of 20240305007 is handed out, 20240305999 is refused.
            maxItemINo = row.number(u"F_ItemINo");
        },
        2, Trap::stop());
}

qint16 clsDataWInStockh::QueryDate(const qe::OleDate &mydate)
{
    // One row is enough to prove the day has a note, so nothing is read from it.
    return readRecord(
        {QStringLiteral("select 1 from T_WInStockh where F_ItemIDate = ? limit 1"),
         {qe::kinds::dateToDb(mydate)}},
        [](const Row &) {}, 2, Trap::stop());
}

qint16 clsDataWInStockh::QueryByID(clsWInStockh &objEntWinStockh)
{
    const Statement where = byNumber(objEntWinStockh);
    return readRecord(
        {QStringLiteral("select * from T_WInStockh where ") + where.sql, where.params},
        [&](const Row &row) {
            row.fill(objEntWinStockh,
                     {"ItemIDate", "Tabler", "TableDate", "InIType", "DepartNo", "ProviderName",
                      "Delivery", "OrderType", "DueDate", "TaxDate", "BuYerID", "DeliverAddr",
                      "Comments", "Greight", "jrnlMemo", "Attn", "F_Currency"});
        },
        2, Trap::stop());
}

qint16 clsDataWInStockh::QueryAllItemINo(QList<double> &dblItemINo, const QString &UserId)
{
    // On a server date of 2024-05-20 the window starts from 2023-06-01: a note of that day is left
    // out, one of 2023-06-02 is listed.
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblItemINo = {0.0};
        // After the first day of the month eleven months before the server's month.
        QString conditions = QStringLiteral(
            "h.F_ItemIDate > date_format(curdate() - interval 11 month, '%Y-%m-01')");
        const bool limited = limitedByDataRights(QStringLiteral("S"), UserId);
        // In-house production is booked to departments, never to a supplier's user.
        if (limited)
            conditions += QStringLiteral(" and h.F_InIType <> 1");
        // The rights are applied in an inner select that the outer query names h, so the
        // conditions above must use that alias. They hold no placeholders, which is why the
        // parameters of the inner select are all that gets bound.
        const Statement visible = qe::db::selectWithinDataRights(
            limited, QStringLiteral("S"), headers, QStringLiteral("F_DepartNo"), UserId);
        // Both texts go in with one arg call, which does not search inserted text for further
        // markers.
        Cursor q = exec({QStringLiteral("select h.F_ItemINo from (%1) h where %2 "
                                        "order by h.F_ItemINo desc")
                             .arg(visible.sql, conditions),
                         visible.params});
        while (q.next())
            dblItemINo.append(Row(q).number(u"F_ItemINo"));
        // The leading 0 is an entry as well, so a list of size 1 means no note was found.
        return dblItemINo.size() > 1 ? 1 : 0;
    });
}

} // namespace stockstore
