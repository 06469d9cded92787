/*
 * Gives QueryGridWindow the settings that make up the return note report.
 */
#include "frmAQueryStock6.h"

namespace stockapp {

// Both h.* and i.* include F_RetNo, so the result carries the note number twice; the join makes
// the two values equal.
frmAQueryStock6::frmAQueryStock6(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryStock6"),
           .caption = QStringLiteral("生产退料单明细报表"),
           .runRight = QStringLiteral("Wap017"),
           .dateColumn = QStringLiteral("h.F_RetDate"),
           .ranges = {{QStringLiteral("编号"), QStringLiteral("h.F_DepartNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("退料人"), QStringLiteral("h.F_RetMan")}},
           .select = QStringLiteral("select h.*, i.* from t_wprodouth h "
                                    "join t_wprodouti i on i.F_RetNo = h.F_RetNo")},
          parent)
{
}

} // namespace stockapp
