/*
 * Describes the sales order line report to QueryGridWindow, which receives the query, date column
 * and criteria as values.
 */
#include "frmAQuerySales2.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The inner join gives one row per order line and repeats the header on each; an order without
// lines gives none.
frmAQuerySales2::frmAQuerySales2(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales2"),
                       .caption = QStringLiteral("销售订单明细表"),
                       .runRight = QStringLiteral("Bap006"),
                       .dateColumn = QStringLiteral("h.F_OrderDate"),
                       .ranges = salesReportRanges,
                       .select = QStringLiteral("select h.*, i.* from t_borderh h "
                                                "join t_borderi i on i.F_OrderNo = h.F_OrderNo"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
