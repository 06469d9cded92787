/*
 * Adds, deletes and finds the scrap note headers in t_wscraph. Adding and deleting treat a header
 * and its day row as one unit, while the reads leave the day row alone. A month is the first six
 * digits of a note number, and QueryLasted12month hands out the keys that QueryMonthItem takes.
 */
#include "clsDataWScraph.h"

namespace stockstore {

using core::clsWScraph;
using qe::db::NumberedTable;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString headers = QStringLiteral("t_wscraph");

// The scrap notes counted in the day rows of the counter name.
NumberedTable scrapNotes(const QString &counterName)
{
    return {counterName, headers, QStringLiteral("F_ScrapNo"), QStringLiteral("F_ScrapDate")};
}

Statement byNumber(const clsWScraph &e)
{
    return {QStringLiteral("select * from t_wscraph where F_ScrapNo = ?"),
            {qe::db::exactNumber(e.ScrapNo)}};
}

} // namespace

qint16 clsDataWScraph::AddRecord(clsWScraph &Entity, const QString &strTableName, qint16 Istatus)
{
    // A day row the caller did not find is made under the name without its blanks.
    const NumberedTable notes =
        scrapNotes(Istatus != 0 ? strTableName : qe::db::trimBlanks(strTableName));
    return datedAdd(notes,
                    insertOf(headers, Entity,
                             {"ScrapNo", "ScrapDate", "Tabler", "TableTime", "DepartNo", "Remark"}),
                    Entity.ScrapNo, Entity.ScrapDate, Istatus != 0);
}

qint16 clsDataWScraph::DeleteRecord(clsWScraph &Entity, const QString &strTableName)
{
    const NumberedTable notes = scrapNotes(strTableName);
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Entity needs its note date as well as its number, because the day rows are kept by date.
        deleteDatedHighest(notes, Entity.ScrapNo, Entity.ScrapDate);
        return 1;
    });
}

QVariant clsDataWScraph::QueryLasted12month(QList<clsWScraph> &objcollMonth)
{
    // The month key is given the column's own name so that it lands in ScrapNo. MySQL sorts by
    // that alias before the column, so the order and the limit apply to months.
    const qint16 read = readList<clsWScraph>(
        {QStringLiteral("select distinct left(F_ScrapNo,6) as F_ScrapNo  from t_wscraph "
                        "order by F_ScrapNo desc limit 0,12")},
        objcollMonth, [](const Row &row, clsWScraph &e) { row.fill(e, {"ScrapNo"}); }, 2,
        Trap::stop());
    // No months becomes the empty value, so a caller has to test for empty and not for 0.
    return read == 0 ? QVariant() : QVariant(read);
}

qint16 clsDataWScraph::QueryMonthItem(QList<clsWScraph> &objcollMonthItem, double ScrapNo)
{
    return readList<clsWScraph>(
        {QStringLiteral("select F_ScrapNo from t_wscraph where left(F_ScrapNo,6) = ?"),
         {QString::number(qe::db::exactNumber(ScrapNo))}},
        objcollMonthItem, [](const Row &row, clsWScraph &e) { row.fill(e, {"ScrapNo"}); });
}

qint16 clsDataWScraph::GetItemByScrapNo(clsWScraph &Entity)
{
    return readRecord(byNumber(Entity), [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataWScraph::GetLastestItem(clsWScraph &Entity)
{
    // On an empty table max gives null, which matches no row, so the result is 0.
    return readRecord(
        {QStringLiteral("select* from t_wscraph "
                        "where F_ScrapNo in (select max(F_ScrapNo) from t_wscraph)")},
        [&](const Row &row) {
            // The save time is selected but not taken over, so the caller must not rely on it
            // after this read.
            row.fill(Entity, {"ScrapNo", "ScrapDate", "Tabler", "DepartNo", "Remark"});
        });
}

} // namespace stockstore
