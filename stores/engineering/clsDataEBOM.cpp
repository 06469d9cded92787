#include "clsDataEBOM.h"

namespace engstore {

using core::clsEBom;
using core::clsEItem;
using qe::db::Statement;
using qe::db::Trap;

namespace {

const QString table = QStringLiteral("T_EBOM");

Statement lineKey(const QString &goodsNo, const QString &partNo)
{
    return {QStringLiteral("F_GoodsNo = ? and F_PartNo = ?"), {goodsNo, partNo}};
}

Statement lineLookup(const QString &goodsNo, const QString &partNo)
{
    const Statement key = lineKey(goodsNo, partNo);
    return {QStringLiteral("select 1 from T_EBOM where ") + key.sql, key.params};
}

} // namespace

qint16 clsDataEBOM::DeleteByGoodsNo(const QString &strGoodsNo)
{
    return cursorDeleteEvery(table, {QStringLiteral("F_GoodsNo = ?"), {strGoodsNo}}, 0,
                             Trap::plain(), 2);
}

qint16 clsDataEBOM::DeleteRecord(clsEBom &entity)
{
    return cursorDelete(table, lineKey(entity.GoodsNo, entity.PartNo), 0, Trap::plain());
}

qint16 clsDataEBOM::UpdateRecord(const QString &strPartNo, clsEBom &entity)
{
    // A new component must not have a line under the parent yet, compared as the database
    // compares text. The line keeps its parent: it is found by the record's GoodsNo.
    std::optional<Statement> newComponentTaken;
    if (strPartNo != entity.PartNo)
        newComponentTaken = lineLookup(entity.GoodsNo, entity.PartNo);
    return guardedUpdate(newComponentTaken,
                         updateOf(table, entity, lineKey(entity.GoodsNo, strPartNo)), 0);
}

qint16 clsDataEBOM::QueryByPartNo(const QString &strPartNo)
{
    return readRecord(
        {QStringLiteral("select 1 from T_EBOM where F_PartNo = ? limit 1"), {strPartNo}},
        [](const qe::db::Row &) {});
}

qint16 clsDataEBOM::QueryByGoodsNo(QList<clsEBom> &colEBOM, clsEItem &objEntEItem)
{
    // The bill-of-materials window pairs these lines with its grid rows by position, so they
    // come in the same order on every read.
    return readList({QStringLiteral("select * from T_EBOM where F_GoodsNo = ? order by F_PartNo"),
                     {objEntEItem.ItemNo}},
                    colEBOM);
}

qint16 clsDataEBOM::AddRecord(clsEBom &entity)
{
    return guardedAdd(lineLookup(entity.GoodsNo, entity.PartNo), insertOf(table, entity));
}

} // namespace engstore
