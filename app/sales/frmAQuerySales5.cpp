/*
 * Defines the receivable invoice line report as one set of values for QueryGridWindow.
 */
#include "frmAQuerySales5.h"
#include "SalesReportRanges.h"

namespace salesapp {

// Header t_oinv and line t_inv1 have unlike names but share F_OinvNo; both stars bring that
// column, so it occurs twice in a row.
frmAQuerySales5::frmAQuerySales5(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales5"),
                       .caption = QStringLiteral("应收发票明细表"),
                       .runRight = QStringLiteral("Aap057"),
                       .dateColumn = QStringLiteral("h.F_OinvDate"),
                       .ranges = salesReportRanges,
                       .select = QStringLiteral("select h.*, i.* from t_oinv h "
                                                "join t_inv1 i on i.F_OinvNo = h.F_OinvNo"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
