/*
 * Reads and writes the headers of scrap notes, found by F_ScrapNo or by F_ScrapDate. Numbers are
 * not assigned here: QueryMaxScrapNo reports the highest one of a date, the caller sets ScrapNo,
 * and AddRecord refuses a number already taken. The writing methods return 0 on error, the queries
 * 2.
 */
#include "clsDataMScraph.h"

namespace prodstore {

using core::clsMScraph;
using qe::db::Cursor;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString notes = QStringLiteral("T_MScraph");

Statement byNumber(const clsMScraph &e)
{
    return {QStringLiteral("F_ScrapNo = ?"), {e.ScrapNo}};
}

} // namespace

qint16 clsDataMScraph::DeleteRecord(clsMScraph &Entity)
{
    return cursorDeleteTested(notes, byNumber(Entity), 2, 0, Trap::stop());
}

qint16 clsDataMScraph::UpdateRecord(clsMScraph &Entity)
{
    // Unlike the delete, this update has no separate code for a missing note, which ends as 0 like
    // an error.
    return cursorUpdate(updateOf(notes, Entity, byNumber(Entity)), 0, Trap::error());
}

qint16 clsDataMScraph::QueryByID(clsMScraph &Entity)
{
    return readRecord(
        {QStringLiteral("select * from T_MScraph where F_ScrapNo = ?"), {Entity.ScrapNo}},
        [&](const Row &row) {
            // The fill covers the whole record, so the two texts with their "0" default have to be
            // set after it.
            row.fill(Entity);
            Entity.WoNo = row.text(u"F_WoNo", QStringLiteral("0"));
            Entity.ProdNo = row.text(u"F_ProdNo", QStringLiteral("0"));
        },
        2, Trap::stop());
}

qint16 clsDataMScraph::AddRecord(clsMScraph &Entity)
{
    return guardedAdd(
        {QStringLiteral("select F_ScrapNo from T_MScraph where F_ScrapNo = ?"), {Entity.ScrapNo}},
        insertOf(notes, Entity));
}

qint16 clsDataMScraph::QueryMaxScrapNo(const qe::OleDate &mydate, double &dblMaxScrapNo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        Cursor q = exec({QStringLiteral("select max(F_ScrapNo) as F_ScrapNo from T_MScraph "
                                        "where F_ScrapDate = ?"),
                         {mydate.toDateTime()}});
        // An aggregate without grouping yields one row even when no note has the date; the null in
        // it is what tells that there is none.
        if (!q.next() || Row(q).isNull(u"F_ScrapNo"))
            return 0;
        dblMaxScrapNo = Row(q).number(u"F_ScrapNo");
        return 1;
    });
}

qint16 clsDataMScraph::QueryDate(const qe::OleDate &mydate)
{
    return readRecord(
        {QStringLiteral("select F_ScrapNo from T_MScraph where F_ScrapDate = ?"),
         {mydate.toDateTime()}},
        [](const Row &) {}, 2, Trap::stop());
}

// With today in March the bound is 1 April of the year before, and as the comparison is strict,
// notes count from 2 April on.
qint16 clsDataMScraph::QueryAllScrapNo(QList<double> &dblScrapNo)
{
    return trapped(Trap::stop(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        dblScrapNo = {0.0};
        // From the day after the first of the month eleven months before the server's month;
        // notes dated later than today count too.
        Cursor q = exec({QStringLiteral(
            "select F_ScrapNo from T_MScraph where F_ScrapDate > "
            "date_format(curdate() - interval 11 month, '%Y-%m-01') order by F_ScrapNo desc")});
        while (q.next())
            dblScrapNo.append(Row(q).number(u"F_ScrapNo"));
        // The leading 0 is counted in the size, so one note makes it 2 and an empty result leaves
        // it at 1.
        return dblScrapNo.size() > 1 ? 1 : 0;
    });
}

} // namespace prodstore
