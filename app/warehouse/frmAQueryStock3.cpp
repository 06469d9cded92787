/*
 * Supplies QueryGridWindow with the settings of the in-house stock-in report, read from the same
 * two tables as frmAQueryStock10.
 */
#include "frmAQueryStock3.h"

namespace stockapp {

// The type test sits in the join condition and filters only because the join is inner; a left join
// would bring back headers of other types without lines.
frmAQueryStock3::frmAQueryStock3(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock3"),
                       .caption = QStringLiteral("成品入库单明细报表"),
                       .runRight = QStringLiteral("Wap003"),
                       .dateColumn = QStringLiteral("h.F_ItemIDate"),
                       .ranges = {{QStringLiteral("部门"), QStringLiteral("h.F_DepartNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("制表人"), QStringLiteral("h.F_Tabler")}},
                       .select = QStringLiteral(
                           "select h.*, i.* from t_winstockh h "
                           "join t_winstocki i on i.F_ItemINo = h.F_ItemINo and h.F_InIType = 1")},
                      parent)
{
}

} // namespace stockapp
