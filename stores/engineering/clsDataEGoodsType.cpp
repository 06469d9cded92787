#include "clsDataEGoodsType.h"

namespace engstore {

using core::clsEGoodsType;
using qe::db::Row;
using qe::db::Trap;

qint16 clsDataEGoodsType::QueryID(clsEGoodsType &entity)
{
    return readRecord(
        {QStringLiteral("select F_ID from T_EGoodsType where F_GoodsType = ?"), {entity.GoodsType}},
        [&](const Row &row) { row.fill(entity, {"ID"}); });
}

qint16 clsDataEGoodsType::QueryAll(QList<clsEGoodsType> &colEGoodsType)
{
    return readList({QStringLiteral("select * from T_EGoodsType")}, colEGoodsType);
}

qint16 clsDataEGoodsType::AddRecord(clsEGoodsType &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EGoodsType where F_ID = ?"), {entity.ID}},
                      insertOf(QStringLiteral("T_EGoodsType"), entity));
}

qint16 clsDataEGoodsType::DeleteRecord(clsEGoodsType &entity)
{
    cursorDelete(QStringLiteral("T_EGoodsType"), {QStringLiteral("F_ID = ?"), {entity.ID}}, 0,
                 Trap::plain());
    return 0;
}

qint16 clsDataEGoodsType::UpdateRecord(clsEGoodsType &entity, const QString &GoodsTypeId)
{
    return statementUpdate({QStringLiteral("update T_EGoodsType set F_ID = ?, F_GoodsType = ? "
                                           "where F_ID = ?"),
                            {entity.ID, entity.GoodsType, qe::db::trimBlanks(GoodsTypeId)}},
                           0);
}

} // namespace engstore
