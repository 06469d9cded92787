/*
 * Supplies the query and filter columns of the customer return report to QueryGridWindow, all
 * through the base constructor.
 */
#include "frmAQuerySales4.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The rows come from the return tables alone; the shipping tables frmAQuerySales3 reads take no
// part.
frmAQuerySales4::frmAQuerySales4(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales4"),
                       .caption = QStringLiteral("销售退货明细表"),
                       .runRight = QStringLiteral("Wap005"),
                       .dateColumn = QStringLiteral("h.F_OutbkDate"),
                       .ranges = salesReportRanges,
                       .select = QStringLiteral("select h.*, i.* from t_woutbackh h "
                                                "join t_woutbacki i on i.F_OutbkNO = h.F_OutbkNO"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
