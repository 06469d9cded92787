/*
 * Describes a report on repair notes joined to their lines, run by the shared query window.
 */
#include "frmAQueryMake3.h"

namespace prodapp {

// No data right kind or column is given here, so those members keep their defaults. The item range
// filters single lines, department and tabulator whole notes.
frmAQueryMake3::frmAQueryMake3(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryMake3"),
           .caption = QStringLiteral("返修单明细报表"),
           .runRight = QStringLiteral("Map006"),
           .dateColumn = QStringLiteral("h.F_RepairDate"),
           .ranges = {{QStringLiteral("部门编码"), QStringLiteral("h.F_DepartmentID")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("制表人"), QStringLiteral("h.F_Tabler")}},
           .select = QStringLiteral("select h.*, i.* from t_mrepairh h "
                                    "join t_mrepairi i on i.F_RepairNo = h.F_RepairNo"),
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace prodapp
