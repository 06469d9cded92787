/*
 * Keeps the header rows of T_WCheckh, leaving the numbering by day to its base class, which the
 * constructor sets to the stocktaking kind. One shared condition on F_ChkNo finds the row for the
 * plain read and the update. The transfer flag has its own pair of methods: one sets F_Flags, the
 * other reads it back under a row lock. A caller who is about to change a note asks for the flag
 * first, inside the same transaction as the change.
 */
#include "clsDataWCheckh.h"

#include "platform/db/MonthList.h"

namespace stockstore {

using core::clsWCheckh;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("T_WCheckh");

Statement byNumber(const clsWCheckh &e)
{
    return {QStringLiteral("F_ChkNo = ?"), {qe::db::exactNumber(e.ChkNo)}};
}

} // namespace

clsDataWCheckh::clsDataWCheckh() : DayNumberedStore(DayNumberedNotes::Stocktaking) {}

qint16 clsDataWCheckh::QueryFirstDate(core::clsFCostYMSet &Entity)
{
    return trapped(Trap::critical(), 2, [&]() -> qint16 {
        // Over an empty table min gives null, the comparison is then null, and coalesce makes it
        // 0. With a first note of 2024-03-05, the date 2024-03-05 gives 1 and 2024-03-04 gives 0.
        Cursor q = exec({QStringLiteral("select coalesce(? >= min(F_ChkDate), 0) from T_WCheckh"),
                         {qe::kinds::dateToDb(Entity.CostYMSet)}});
        // An aggregate without group by yields one row even on an empty table, so a missing row is
        // treated as an error.
        if (!q.next())
            throw qe::db::DbError::noCurrentRow();
        return q.value(0).toInt() == 1 ? 1 : 0;
    });
}

qint16 clsDataWCheckh::UpdateRecord(clsWCheckh &Entity)
{
    // Only these two columns are written, so number, date and maker stay as they were added.
    return cursorUpdateTested(updateOf(headers, Entity, {"ChkMode", "Remark"}, byNumber(Entity)), 0,
                              2);
}

qint16 clsDataWCheckh::QueryMonthDate(QList<clsWCheckh> &objColl)
{
    // Seven characters of the date are year and month: 2024-03-15 and 2024-03-28 both become
    // 2024-03, and distinct lists them once.
    readList<clsWCheckh>(
        qe::db::newestMonths({QStringLiteral("select distinct left(F_ChkDate,7) as m "
                                             "from T_WCheckh")},
                             QStringLiteral("F_ChkDate")),
        objColl, [](const Row &row, clsWCheckh &e) { row.fill(e, {"ChkDate"}); }, 0, Trap::error());
    return 0;
}

QVariant clsDataWCheckh::QueryChkitemiNo(core::clsSItemNo &objQitemh)
{
    return readCounter(objQitemh);
}

qint16 clsDataWCheckh::QueryUpNo(QList<clsWCheckh> &objColl)
{
    readList<clsWCheckh>(
        {QStringLiteral("select F_ChkNo, F_ChkDate from T_WCheckh")}, objColl,
        [](const Row &row, clsWCheckh &e) {
            row.fill(e, {"ChkNo", "ChkDate"});
        },
        0, Trap::error());
    return 0;
}

qint16 clsDataWCheckh::QueryRecord(clsWCheckh &Entity)
{
    const Statement where = byNumber(Entity);
    return readRecord(
        {QStringLiteral("select * from T_WCheckh where ") + where.sql, where.params},
        [&](const Row &row) { row.fill(Entity); }, 2, Trap::stop());
}

qint16 clsDataWCheckh::DeleteRecord(clsWCheckh &Entity)
{
    return deleteNote(Entity.ChkNo, 0);
}

qint16 clsDataWCheckh::AddRecord(clsWCheckh &Entity)
{
    return numberedAdd(notes(), Entity.ChkNo,
                       insertOf(headers, Entity,
                                {"ChkNo", "ChkDate", "ChkMode", "Remark", "Tabler", "TableTime"}));
}

qint16 clsDataWCheckh::UpdateWcheckFlags(const QString &ChkNo)
{
    return statementUpdate(
        {QStringLiteral("update T_WCheckh set F_Flags = 1 where F_ChkNo = ?"), {ChkNo}}, 2,
        Trap::stop());
}

bool clsDataWCheckh::postedNow(double chkNo)
{
    // The row lock lasts only as long as the transaction, so without an open one another session
    // could set the flag right after this read. A null flag counts as not transferred.
    qe::db::Cursor q = exec({QStringLiteral("select coalesce(F_Flags, 0) = 1 from T_WCheckh "
                                            "where F_ChkNo = ? for update"),
                             {qe::db::exactNumber(chkNo)}});
    // False also stands for a note that is not there.
    return q.next() && q.value(0).toInt() == 1;
}

} // namespace stockstore
