/*
 * Sets up a summary of sales order lines in which the user's ticks decide what the sums are
 * grouped by. The declaration gives QueryGridWindow the joined tables, the possible groupings and
 * the two sums as separate pieces of SQL.
 */
#include "frmAQuerySales6.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The query text starts at from because its columns depend on the ticked groupings. The salesman
// table is joined from the left, so an order whose salesman is not in t_bsaler still counts and
// merely lacks the name; an inner join would lower the totals.
frmAQuerySales6::frmAQuerySales6(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerySales6"),
           .caption = QStringLiteral("销售订单统计"),
           .runRight = QStringLiteral("Aap082"),
           .dateColumn = QStringLiteral("h.F_OrderDate"),
           .ranges = salesReportRanges,
           .select =
               QStringLiteral("from t_borderh h join t_borderi i on i.F_OrderNo = h.F_OrderNo "
                              "left join t_bsaler s on s.F_SalerID = h.F_SalerID"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .headsEveryRun = true,
           // A group shows one of the names its rows store under its number.
           .groupings =
               {{QStringLiteral("chkCust"), QStringLiteral(" 客户"), QStringLiteral("h.F_CustNo"),
                 QStringLiteral("h.F_CustNo, max(h.F_CustName) as F_CustName"), 1560, 960, 855},
                {QStringLiteral("chkSales"), QStringLiteral("业务员"),
                 QStringLiteral("h.F_SalerID"),
                 QStringLiteral("h.F_SalerID as F_SalerId, max(s.F_Saler_1st) as F_Saler_1st"),
                 1560, 2040, 855},
                {QStringLiteral("chkItem"), QStringLiteral("物料"), QStringLiteral("i.F_ItemNo"),
                 QStringLiteral("i.F_ItemNo, max(i.F_ItemName) as F_ItemName"), 1560, 3120, 735}},
           .sums = QStringLiteral("sum(i.F_OrdQty) as `数量`, sum(i.F_LcTotal) as `金额`"),
           .panel = {.size = {3975, 2535}}},
          parent)
{
}

} // namespace salesapp
