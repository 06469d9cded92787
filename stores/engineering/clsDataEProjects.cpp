#include "clsDataEProjects.h"

namespace engstore {

using core::clsEProjects;
using qe::db::Trap;

qint16 clsDataEProjects::DeleteByItemNo(const QString &strItemNo)
{
    return cursorDeleteEvery(QStringLiteral("T_EProjects"),
                             {QStringLiteral("F_ItemNo = ?"), {strItemNo}}, 0, Trap::plain());
}

qint16 clsDataEProjects::QueryByItemNo(QList<clsEProjects> &colEProjects,
                                       core::clsEItem &objEntEItem)
{
    return readList(
        {QStringLiteral("select * from T_EProjects where F_ItemNo = ?"), {objEntEItem.ItemNo}},
        colEProjects);
}

qint16 clsDataEProjects::AddRecord(clsEProjects &entity)
{
    return guardedAdd({QStringLiteral("select 1 from T_EProjects where F_ItemNo = ? and F_No = ?"),
                       {entity.ItemNo, int(entity.No)}},
                      insertOf(QStringLiteral("T_EProjects"), entity));
}

} // namespace engstore
