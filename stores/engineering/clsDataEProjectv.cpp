/*
 * Reads, deletes and adds the T_EProjectv rows of one item through the base store, with values
 * passed as bound parameters; a failed read answers 2, a failed write 0.
 */
#include "clsDataEProjectv.h"

namespace engstore {

using core::clsEProjectv;
using qe::db::Trap;

qint16 clsDataEProjectv::QueryByItemNo(QList<clsEProjectv> &colEProjectv,
                                       core::clsEItem &objEntEItem)
{
    return readList(
        {QStringLiteral("select * from T_EProjectv where F_ItemNo = ?"), {objEntEItem.ItemNo}},
        colEProjectv);
}

qint16 clsDataEProjectv::DeleteByItemNo(const QString &strItemNo)
{
    return cursorDeleteEvery(QStringLiteral("T_EProjectv"),
                             {QStringLiteral("F_ItemNo = ?"), {strItemNo}}, 0, Trap::plain());
}

qint16 clsDataEProjectv::AddRecord(clsEProjectv &entity)
{
    // F_No counts within an item: number 3 may stand under two items, but once under each.
    return guardedAdd({QStringLiteral("select 1 from T_EProjectv where F_ItemNo = ? and F_No = ?"),
                       {entity.ItemNo, int(entity.No)}},
                      insertOf(QStringLiteral("T_EProjectv"), entity));
}

} // namespace engstore
