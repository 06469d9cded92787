/*
 * Maintains the list of material receivers, found by F_TakerID. Reading, adding and deleting go
 * through the helpers the other stores use, with the codes for "none" and "exists" set to suit
 * this class.
 */
#include "clsDataMTaker.h"

namespace prodstore {

using core::clsMTaker;
using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;

qint16 clsDataMTaker::QueryAll(QList<clsMTaker> &colTaker)
{
    const qint16 result = readList<clsMTaker>(
        {QStringLiteral("select F_TakerID, F_TakerName_1st from T_MTaker")}, colTaker,
        [](const Row &row, clsMTaker &e) { row.fill(e); }, 2, Trap::stop());
    // An empty table, 0 from readList, counts as success here.
    return result == 2 ? 2 : 1;
}

qint16 clsDataMTaker::AddRecord(clsMTaker &Entity)
{
    return guardedAdd(
        {QStringLiteral("select F_TakerID from T_MTaker where F_TakerID = ?"), {Entity.TakerID}},
        insertOf(QStringLiteral("T_MTaker"), Entity), 2, Trap::error(), 0);
}

qint16 clsDataMTaker::UpdateRecord(clsMTaker &Entity, const QString &TempId)
{
    // TempId is the identifier the row holds now, so one statement can change both identifier and
    // name. Matched rows are not tested.
    return statementUpdate(
        {QStringLiteral("update T_MTaker set F_TakerName_1st = ?, "
                        "F_TakerID = ? where F_TakerID = ?"),
         {trimBlanks(Entity.TakerName_1st), trimBlanks(Entity.TakerID), trimBlanks(TempId)}},
        2);
}

qint16 clsDataMTaker::DeleteRecord(clsMTaker &Entity)
{
    return cursorDeleteTested(QStringLiteral("T_MTaker"),
                              {QStringLiteral("F_TakerID = ?"), {Entity.TakerID}}, 0, 2,
                              Trap::stop());
}

} // namespace prodstore
