/*
 * Builds the SQL for reading and changing an estimate's wage lines and leaves running it, and
 * turning the outcome into a result code, mostly to helpers of the base store. Changing or looking
 * up a single line goes through keyOf, so these methods agree on what identifies a line. linesNow
 * is different: it drives its cursor itself and lets errors reach the caller, who has to hold the
 * transaction.
 */
#include "clsDataBCosts.h"

#include "platform/db/DocumentNumbers.h"

namespace salesstore {

using core::clsBCosts;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString wages = QStringLiteral("T_BCosts");

Statement keyOf(const clsBCosts &e)
{
    return {QStringLiteral("F_EstNo = ? and F_WageItem = ?"), {e.EstNo, e.WageItem}};
}

} // namespace

qint16 clsDataBCosts::DeleteRecord(clsBCosts &Entity)
{
    return cursorDeleteTested(wages, keyOf(Entity), 2, 0, Trap::plain());
}

qint16 clsDataBCosts::UpdateRecord(clsBCosts &Entity)
{
    return cursorUpdateTested(updateOf(wages, Entity, {"Wage"}, keyOf(Entity)), 2, 0);
}

qint16 clsDataBCosts::AddRecord(clsBCosts &Entity)
{
    const Statement key = keyOf(Entity);
    return guardedAdd({QStringLiteral("select 1 from T_BCosts where ") + key.sql, key.params},
                      insertOf(wages, Entity));
}

qint16 clsDataBCosts::QueryByEstNoWage(clsBCosts &Entity)
{
    const Statement key = keyOf(Entity);
    return readRecord({QStringLiteral("select F_Wage from T_BCosts where ") + key.sql, key.params},
                      [&](const Row &row) { row.fill(Entity, {"Wage"}); });
}

qint16 clsDataBCosts::QueryByEstNo(QList<clsBCosts> &colBCosts, double dblEstNo)
{
    return readList<clsBCosts>(
        {QStringLiteral("select * from T_BCosts where F_EstNo = ? order by F_WageItem"),
         {dblEstNo}},
        colBCosts, [](const Row &row, clsBCosts &e) {
            row.fill(e);
            // Set after the fill, so that the fill cannot overwrite the "0" that stands for a null
            // wage item.
            e.WageItem = row.text(u"F_WageItem", QStringLiteral("0"));
        });
}

QList<clsBCosts> clsDataBCosts::linesNow(double dblEstNo)
{
    // The row locks last as long as the surrounding transaction, so this has to run inside one.
    qe::db::Cursor q = exec({QStringLiteral("select * from T_BCosts where F_EstNo = ? order by "
                                            "F_WageItem for update"),
                             {qe::db::exactNumber(dblEstNo)}});
    QList<clsBCosts> stored;
    while (q.next()) {
        clsBCosts line;
        Row(q).fill(line);
        stored.append(line);
    }
    return stored;
}

} // namespace salesstore
