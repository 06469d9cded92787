/*
 * Translates between department identifiers and names and maintains the table behind them. The two
 * single look-ups mirror each other: each searches by one field and fills only the other. Changes
 * go by identifier, and UpdateRecord can replace the identifier itself.
 */
#include "clsDataSDepartment.h"

namespace sysstore {

using core::clsSDepartment;
using qe::db::Row;

qint16 clsDataSDepartment::QueryByName(clsSDepartment &Entity)
{
    // A name without a match leaves DepartmentID as it was, so the result must be checked before
    // the identifier is used.
    return readRecord({QStringLiteral("select * from T_SDepartment where F_DepartmentName = ?"),
                       {Entity.DepartmentName}},
                      [&](const Row &row) { row.fill(Entity, {"DepartmentID"}); });
}

qint16 clsDataSDepartment::QueryByID(clsSDepartment &Entity)
{
    return readRecord({QStringLiteral("select * from T_SDepartment where F_DepartmentID = ?"),
                       {Entity.DepartmentID}},
                      [&](const Row &row) { row.fill(Entity, {"DepartmentName"}); });
}

qint16 clsDataSDepartment::QueryAll(QList<clsSDepartment> &colSDepartment)
{
    return readList({QStringLiteral("select * from T_SDepartment")}, colSDepartment);
}

qint16 clsDataSDepartment::AddRecord(clsSDepartment &Entity)
{
    // Only the identifier is looked up beforehand, not the name; a taken identifier answers 2 and
    // nothing is written.
    return guardedAdd({QStringLiteral("select 1 from T_SDepartment where F_DepartmentID = ?"),
                       {Entity.DepartmentID}},
                      insertOf(QStringLiteral("T_SDepartment"), Entity));
}

qint16 clsDataSDepartment::DeleteRecord(clsSDepartment &Entity)
{
    // A missing department and an error both answer 0.
    return cursorDelete(QStringLiteral("T_SDepartment"),
                        {QStringLiteral("F_DepartmentID = ?"), {Entity.DepartmentID}});
}

qint16 clsDataSDepartment::UpdateRecord(clsSDepartment &Entity, QString &PreId)
{
    // PreId is the identifier as stored and Entity.DepartmentID the new one: PreId "01" with "02"
    // in the record renumbers the row. When the identifier stays the same, both must hold the same
    // value. An unknown PreId changes nothing and still answers 1.
    return statementUpdate({QStringLiteral("update T_SDepartment set F_DepartmentID = ?, "
                                           "F_DepartmentName = ? where F_DepartmentID = ?"),
                            {Entity.DepartmentID, Entity.DepartmentName, PreId}},
                           3);
}

} // namespace sysstore
