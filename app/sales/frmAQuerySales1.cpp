/*
 * Sets up the quotation line report purely as data handed to QueryGridWindow; the constructor body
 * has nothing left to do.
 */
#include "frmAQuerySales1.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The aliases h and i are fixed by salesReportRanges, so the select must keep them for header and
// line.
frmAQuerySales1::frmAQuerySales1(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales1"),
                       .caption = QStringLiteral("销售报价明细表"),
                       .runRight = QStringLiteral("Bap005"),
                       .dateColumn = QStringLiteral("h.F_QuotDate"),
                       .ranges = salesReportRanges,
                       .select = QStringLiteral("select h.*, i.* from t_bpriceh h "
                                                "join t_bpricei i on i.F_QuotNo = h.F_QuotNo"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
