#include "clsDataEHalfGType.h"

namespace engstore {

using core::clsEHalfGType;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataEHalfGType::QueryByID(clsEHalfGType &entity)
{
    return readRecord(
        {QStringLiteral("select F_ID from T_EHalfGType where F_HalfGtype = ?"), {entity.HalfGtype}},
        [&](const Row &row) { row.fill(entity, {"ID"}); });
}

qint16 clsDataEHalfGType::QueryAll(QList<clsEHalfGType> &colEHalfGType)
{
    return readList({QStringLiteral("select * from T_EHalfGType")}, colEHalfGType);
}

qint16 clsDataEHalfGType::AddRecord(clsEHalfGType &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EHalfGType where F_ID = ?"), {entity.ID}},
                      insertOf(QStringLiteral("T_EHalfGType"), entity));
}

qint16 clsDataEHalfGType::DeleteRecord(clsEHalfGType &entity)
{
    cursorDelete(QStringLiteral("T_EHalfGType"), {QStringLiteral("F_ID = ?"), {entity.ID}}, 0,
                 Trap::plain());
    return 0;
}

qint16 clsDataEHalfGType::UpdateRecord(clsEHalfGType &entity, const QString &sHalfTypeId)
{
    return statementUpdate({QStringLiteral("update T_EHalfGType set F_ID = ?, F_HalfGtype = ? "
                                           "where F_ID = ?"),
                            {qe::db::trimBlanks(entity.ID), qe::db::trimBlanks(entity.HalfGtype),
                             qe::db::trimBlanks(sHalfTypeId)}},
                           0);
}

} // namespace engstore
