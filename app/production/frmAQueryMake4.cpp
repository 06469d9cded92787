/*
 * Describes a report on production scrap notes joined to their lines, run by the shared query
 * window.
 */
#include "frmAQueryMake4.h"

namespace prodapp {

// As no data right is named, those members keep their defaults. The item filter sits on the line
// alias i, the others on the header alias h, and a note without lines falls out of the inner join.
frmAQueryMake4::frmAQueryMake4(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryMake4"),
                       .caption = QStringLiteral("生产报废单明细报表"),
                       .runRight = QStringLiteral("Map005"),
                       .dateColumn = QStringLiteral("h.F_ScrapDate"),
                       .ranges = {{QStringLiteral("部门编码"), QStringLiteral("h.F_DepartmentID")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("制表人"), QStringLiteral("h.F_Tabler")}},
                       .select = QStringLiteral("select h.*, i.* from T_MScraph h "
                                                "join T_MScrapi i on i.F_ScrapNo = h.F_ScrapNo"),
                       .tabOrder = frame::TabOrder::StatementBoxFirst,
                       .statementBoxShown = true},
                      parent)
{
}

} // namespace prodapp
