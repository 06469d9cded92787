#include "clsDataEPartType.h"

namespace engstore {

using core::clsEPartType;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataEPartType::QueryAll(QList<clsEPartType> &colEPartType)
{
    return readList<clsEPartType>(
        {QStringLiteral("select * from T_EPartType")}, colEPartType,
        [](const Row &row, clsEPartType &type) { row.fill(type); }, 2, Trap::critical());
}

qint16 clsDataEPartType::AddRecord(clsEPartType &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EPartType where F_ID = ?"), {entity.ID}},
                      insertOf(QStringLiteral("T_EPartType"), entity));
}

qint16 clsDataEPartType::DeleteRecord(clsEPartType &entity)
{
    cursorDeleteTested(QStringLiteral("T_EPartType"), {QStringLiteral("F_ID = ?"), {entity.ID}}, 0,
                       0);
    return 0;
}

qint16 clsDataEPartType::UpdateRecord(clsEPartType &entity, const QString &sPartTypeId)
{
    return statementUpdate(
        {QStringLiteral("update T_EPartType set F_ID = ?, F_PartType = ? "
                        "where F_ID = ?"),
         {qe::db::trimBlanks(entity.ID), entity.PartType, qe::db::trimBlanks(sPartTypeId)}},
        0);
}

} // namespace engstore
