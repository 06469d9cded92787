#include "clsDataEProjecti.h"

namespace engstore {

using core::clsEProjecti;
using qe::db::Trap;

qint16 clsDataEProjecti::DeleteByGoodsNo(const QString &strGoodsNo)
{
    return cursorDeleteEvery(QStringLiteral("T_EProjecti"),
                             {QStringLiteral("F_GoodsNo = ?"), {strGoodsNo}}, 0, Trap::plain());
}

qint16 clsDataEProjecti::QueryByGoodsNo(QList<clsEProjecti> &colEProjecti,
                                        core::clsEItem &objEntEItem)
{
    return readList(
        {QStringLiteral("select * from T_EProjecti where F_GoodsNo = ?"), {objEntEItem.ItemNo}},
        colEProjecti);
}

qint16 clsDataEProjecti::AddRecord(clsEProjecti &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EProjecti where F_GoodsNo = ? and "
                                      "F_PartNo = ?"),
                       {entity.GoodsNo, entity.PartNo}},
                      insertOf(QStringLiteral("T_EProjecti"), entity));
}

} // namespace engstore
