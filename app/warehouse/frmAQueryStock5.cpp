/*
 * Sets up the issue note report through QueryGridWindow's settings alone.
 */
#include "frmAQueryStock5.h"

namespace stockapp {

// The batch range tests the header, so it takes or leaves a note as a whole; the item range tests
// i and can leave out single lines.
frmAQueryStock5::frmAQueryStock5(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryStock5"),
           .caption = QStringLiteral("生产领料单明细报表"),
           .runRight = QStringLiteral("Wap016"),
           .dateColumn = QStringLiteral("h.F_TakeDate"),
           .ranges = {{QStringLiteral("编号"), QStringLiteral("h.F_DepartNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("订单批号"), QStringLiteral("h.F_ProdNo")}},
           .select = QStringLiteral("select h.*, i.* from t_wtakeh h "
                                    "join t_wtakei i on i.F_TakeNo = h.F_TakeNo")},
          parent)
{
}

} // namespace stockapp
