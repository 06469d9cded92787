/*
 * Hands QueryGridWindow the description of the shipping line report; no code of its own runs
 * afterwards.
 */
#include "frmAQuerySales3.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The dates are those of the shipping header, not of the order; the customer and salesman criteria
// read that header too.
frmAQuerySales3::frmAQuerySales3(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales3"),
                       .caption = QStringLiteral("销售交货明细表"),
                       .runRight = QStringLiteral("Wap004"),
                       .dateColumn = QStringLiteral("h.F_OutDate"),
                       .ranges = salesReportRanges,
                       .select = QStringLiteral("select h.*, i.* from t_wouth h "
                                                "join t_wouti i on i.F_OutNO = h.F_OutNO"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
