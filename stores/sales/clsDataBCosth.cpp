/*
 * Reads and writes the headers of cost estimates, each found by its estimate number. Whole records
 * are read through readEstimate, so a null maker or currency looks the same to callers whichever
 * read they use. The two pick lists, QueryEstNoByItemNo and QueryItemNo, instead select from a
 * statement already narrowed to the customers the user may see, and start with a placeholder
 * element that callers must skip.
 */
#include "clsDataBCosth.h"

#include "platform/runtime/Kinds.h"

namespace salesstore {

using core::clsBCosth;
using qe::db::Params;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString estimates = QStringLiteral("T_BCosth");

Statement keyOf(const clsBCosth &e)
{
    return {QStringLiteral("F_EstNo = ?"), {e.EstNo}};
}

// An estimate as the reads give it: a null maker or currency reads as "0".
void readEstimate(const Row &row, clsBCosth &e)
{
    row.fill(e);
    e.Tabler = row.text(u"F_Tabler", QStringLiteral("0"));
    e.CurrencyID = row.text(u"F_CurrencyID", QStringLiteral("0"));
}

} // namespace

qint16 clsDataBCosth::GetBCostBySql(clsBCosth &Entity, const QString &CustNo, const QString &ItemNo)
{
    // The highest number counts as the latest estimate. Only the customer is trimmed before the
    // comparison; the item has to match as given.
    return readRecord({QStringLiteral("select * from T_BCosth where F_CustNo = ? and F_ItemNo = ? "
                                      "order by F_EstNo desc limit 1"),
                       {qe::db::trimBlanks(CustNo), ItemNo}},
                      [&](const Row &row) { readEstimate(row, Entity); });
}

qint16 clsDataBCosth::DeleteRecord(clsBCosth &Entity)
{
    return cursorDeleteTested(estimates, keyOf(Entity), 2, 0, Trap::plain());
}

qint16 clsDataBCosth::UpdateRecord(clsBCosth &Entity)
{
    // The key comes from the same record as the new values, so this cannot renumber an estimate.
    return cursorUpdateTested(updateOf(estimates, Entity, keyOf(Entity)), 2, 0);
}

qint16 clsDataBCosth::AddRecord(clsBCosth &Entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_BCosth where F_EstNo = ?"), {Entity.EstNo}},
                      insertOf(estimates, Entity));
}

qint16 clsDataBCosth::QueryMaxEstNo(qe::OleDate mydate, double &maxEstNo)
{
    // Without the having clause, a date without estimates would still return one row holding null;
    // with it no row comes back, so the result is 0 and maxEstNo keeps its value.
    return readRecord({QStringLiteral("select max(F_EstNo) as F_EstNo from T_BCosth "
                                      "where F_EstDate = ? having max(F_EstNo) is not null"),
                       {qe::kinds::dateToDb(mydate)}},
                      [&](const Row &row) { maxEstNo = row.number(u"F_EstNo"); });
}

qint16 clsDataBCosth::QueryDate(qe::OleDate mydate)
{
    // One row is enough to prove that the date is in use; its content is ignored.
    return readRecord({QStringLiteral("select 1 from T_BCosth where F_EstDate = ? limit 1"),
                       {qe::kinds::dateToDb(mydate)}},
                      [](const Row &) {});
}

qint16 clsDataBCosth::QueryByEstNo(clsBCosth &Entity)
{
    // Kept aside because the fill overwrites every field, the number included, and the caller's
    // own value is put back afterwards.
    const double estNo = Entity.EstNo;
    return readRecord({QStringLiteral("select * from T_BCosth where F_EstNo = ?"), {estNo}},
                      [&](const Row &row) {
                          readEstimate(row, Entity);
                          Entity.EstNo = estNo;
                      });
}

qint16 clsDataBCosth::QueryEstNoByItemNo(QList<double> &dblBCosthEstNo, const QString &strItemNo,
                                         const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblBCosthEstNo = {0};
        const Statement visible = selectWithinDataRights(QStringLiteral("C"), estimates,
                                                         QStringLiteral("F_CustNo"), UserId);
        // The narrowed statement becomes the inner table h, so its placeholders stand before the
        // one for the item. The parameters must be joined in that same order, or the item would be
        // bound to a placeholder of the rights condition.
        qe::db::Cursor q = exec({QStringLiteral("select h.F_EstNo from (%1) h where h.F_ItemNo = ? "
                                                "order by h.F_EstNo desc")
                                     .arg(visible.sql),
                                 visible.params + Params{strItemNo}});
        while (q.next())
            dblBCosthEstNo.append(Row(q).number(u"F_EstNo"));
        // The placeholder counts as an element: two visible estimates make a size of 3 and give 1,
        // while none leaves a size of 1 and gives 0.
        return dblBCosthEstNo.size() > 1 ? 1 : 0;
    });
}

qint16 clsDataBCosth::QueryItemNo(QStringList &strBCosthItemNo, const QString &UserId)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        strBCosthItemNo = QStringList{QString()};
        const Statement visible = selectWithinDataRights(QStringLiteral("C"), estimates,
                                                         QStringLiteral("F_CustNo"), UserId);
        // Several estimates of one item give a single entry. No order is asked for, so a caller
        // that needs sorted items must sort them.
        qe::db::Cursor q =
            exec({QStringLiteral("select distinct h.F_ItemNo from (%1) h").arg(visible.sql),
                  visible.params});
        while (q.next())
            strBCosthItemNo.append(Row(q).text(u"F_ItemNo"));
        // As the empty first text is counted, a size of 1 means that no item was found.
        return strBCosthItemNo.size() > 1 ? 1 : 0;
    });
}

qint16 clsDataBCosth::QueryAll(QList<clsBCosth> &colBCosth)
{
    // Estimates are added behind what the list already holds, in no fixed order.
    return readList<clsBCosth>({QStringLiteral("select * from T_BCosth")}, colBCosth, readEstimate);
}

} // namespace salesstore
