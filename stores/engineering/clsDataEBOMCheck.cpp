#include "clsDataEBOMCheck.h"

namespace engstore {

using core::clsEBOMCheck;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_EBOMCheck");

Statement parentKey(const clsEBOMCheck &entity)
{
    return {QStringLiteral("F_GoodsNo = ?"), {entity.GoodsNo}};
}

} // namespace

qint16 clsDataEBOMCheck::DeleteRecord(clsEBOMCheck &entity)
{
    return cursorDelete(table, parentKey(entity), 0, Trap::stop());
}

qint16 clsDataEBOMCheck::AddRecord(clsEBOMCheck &entity)
{
    return guardedAdd(
        {QStringLiteral("select 1 from T_EBOMCheck where F_GoodsNo = ?"), {entity.GoodsNo}},
        insertOf(table, entity));
}

qint16 clsDataEBOMCheck::QueryByID(clsEBOMCheck &entity)
{
    return readRecord(
        {QStringLiteral("select * from T_EBOMCheck where F_GoodsNo = ? for update"),
         {entity.GoodsNo}},
        [&](const Row &row) { row.fill(entity); }, 2, Trap::stop());
}

qint16 clsDataEBOMCheck::UpdateRecord(clsEBOMCheck &entity)
{
    return cursorUpdate(updateOf(table, entity, parentKey(entity)), 0);
}

} // namespace engstore
