/*
 * Reads and writes T_QBadCode by handing bound statements to the inherited helpers, which run them
 * and yield the result codes. Reads copy columns into the record through a row callback, while the
 * writes take their values and keys from the record.
 */
#include "clsDataQBadCode.h"

namespace qualitystore {

using core::clsQBadCode;
using qe::db::Row;
using qe::db::Trap;
using qe::db::trimBlanks;

QVariant clsDataQBadCode::QueryAll(QList<clsQBadCode> &colBadCode)
{
    readList<clsQBadCode>(
        {QStringLiteral("select * from T_QBadCode")}, colBadCode,
        [](const Row &row, clsQBadCode &e) { row.fill(e); }, 0, Trap::error());
    return {};
}

QVariant clsDataQBadCode::QueryByBadCode(clsQBadCode &entity)
{
    readRecord(
        {QStringLiteral("select * from T_QBadCode where F_BadNo = ?"), {entity.BadNo}},
        [&](const Row &row) {
            row.fill(entity, {"BadName", "BadNo"});
        },
        0, Trap::error());
    return {};
}

QVariant clsDataQBadCode::AddRecord(clsQBadCode &entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_QBadCode where F_BadNo = ?"), {entity.BadNo}},
        insertOf(QStringLiteral("T_QBadCode"), entity));
}

qint16 clsDataQBadCode::UpdateRecord(clsQBadCode &entity, const QString &TempId)
{
    // The values bind in the order of the question marks: new name, new code, then the code to
    // look for. With TempId "A1" and BadNo "A2" the row A1 becomes A2.
    return statementUpdate(
        {QStringLiteral("update T_QBadCode set F_BadName = ?, F_BadNo = ? "
                        "where F_BadNo = ?"),
         {trimBlanks(entity.BadName), trimBlanks(entity.BadNo), trimBlanks(TempId)}},
        0);
}

qint16 clsDataQBadCode::DeleteRecord(clsQBadCode &entity)
{
    return cursorDeleteTested(QStringLiteral("T_QBadCode"),
                              {QStringLiteral("F_BadNo = ?"), {entity.BadNo}}, 0, 0, Trap::plain());
}

} // namespace qualitystore
