/*
 * Stores the part lines of cost estimates, where estimate number and item together identify a
 * line. keyOf builds that condition for every method that works on a single line, so they all
 * agree on what the same line is; QueryAll and linesNow take the estimate number alone and return
 * all its lines in item order.
 */
#include "clsDataBCosti.h"

#include "platform/db/DocumentNumbers.h"

namespace salesstore {

using core::clsBCosti;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString parts = QStringLiteral("T_BCosti");

Statement keyOf(const clsBCosti &e)
{
    return {QStringLiteral("F_EstNo = ? and F_ItemNo = ?"), {e.EstNo, e.ItemNo}};
}

} // namespace

qint16 clsDataBCosti::DeleteRecord(clsBCosti &Entity)
{
    return cursorDeleteTested(parts, keyOf(Entity), 2, 0, Trap::plain());
}

qint16 clsDataBCosti::UpdateRecord(clsBCosti &Entity)
{
    // Number and item are left out of the written columns, so a line cannot move to another
    // estimate or item this way.
    return cursorUpdateTested(updateOf(parts, Entity,
                                       {"Dosage", "Waste", "CurrencyID", "Price", "CostPrice"},
                                       keyOf(Entity)),
                              2, 0);
}

qint16 clsDataBCosti::AddRecord(clsBCosti &Entity)
{
    const Statement key = keyOf(Entity);
    return guardedAdd({QStringLiteral("select 1 from T_BCosti where ") + key.sql, key.params},
                      insertOf(parts, Entity));
}

qint16 clsDataBCosti::QueryAll(QList<clsBCosti> &colBCosti, double dblEstNo)
{
    return readList<clsBCosti>(
        {QStringLiteral("select * from T_BCosti where F_EstNo = ? order by F_ItemNo"), {dblEstNo}},
        colBCosti);
}

qint16 clsDataBCosti::QueryByEstNo(clsBCosti &Entity)
{
    const Statement key = keyOf(Entity);
    return readRecord({QStringLiteral("select * from T_BCosti where ") + key.sql, key.params},
                      [&](const Row &row) {
                          // Fills the same five columns that UpdateRecord writes; number and item
                          // stay as the caller set them.
                          row.fill(Entity, {"Dosage", "Waste", "CurrencyID", "Price", "CostPrice"});
                      });
}

QList<clsBCosti> clsDataBCosti::linesNow(double dblEstNo)
{
    // The row locks last until the transaction ends, so the caller needs an open one for the lines
    // to stay unchanged while it works with them.
    qe::db::Cursor q = exec({QStringLiteral("select * from T_BCosti where F_EstNo = ? order by "
                                            "F_ItemNo for update"),
                             {qe::db::exactNumber(dblEstNo)}});
    QList<clsBCosti> stored;
    while (q.next()) {
        clsBCosti line;
        Row(q).fill(line);
        stored.append(line);
    }
    // An empty list means that the estimate has no lines; a failed read is not turned into a
    // result code here.
    return stored;
}

} // namespace salesstore
