/*
 * Sets up a comparison of the sales order sums of a period with those of an earlier one. The same
 * two sums are taken for both periods; the compared figures then read them through the aliases qn
 * for the earlier period and jn for the chosen one.
 */
#include "frmAQuerySales7.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The names qty and total in the sums are what the compared figures refer to, so they change
// together. An earlier quantity of 80 and a current one of 100 give (100 - 80) / 80 * 100 = 25;
// with an earlier 0, nullif makes the divisor null. The decimal columns count from the last: 1 is
// the amount's growth, 5 the current quantity.
frmAQuerySales7::frmAQuerySales7(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerySales7"),
           .caption = QStringLiteral("销售增长分析"),
           .runRight = QStringLiteral("Aap083"),
           .dateColumn = QStringLiteral("h.F_OrderDate"),
           .ranges = salesReportRanges,
           .select =
               QStringLiteral("from t_borderh h join t_borderi i on i.F_OrderNo = h.F_OrderNo"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .headsEveryRun = true,
           // A group shows one of the names its rows store under its number.
           .groupings =
               {{QStringLiteral("chkCust"), QStringLiteral("客户"), QStringLiteral("h.F_CustNo"),
                 QStringLiteral("h.F_CustNo, max(h.F_CustName) as F_CustName"), 1560, 840, 855},
                {QStringLiteral("chkItem"), QStringLiteral("物料"), QStringLiteral("i.F_ItemNo"),
                 QStringLiteral("i.F_ItemNo, max(i.F_ItemName) as F_ItemName"), 1560, 2040, 855},
                {QStringLiteral("chkSales"), QStringLiteral("业务员"),
                 QStringLiteral("h.F_SalerID"), QStringLiteral("h.F_SalerID"), 1560, 3240, 975}},
           .sums = QStringLiteral("sum(i.F_OrdQty) as qty, sum(i.F_LcTotal) as total"),
           // A growth over an earlier sum of nought is empty.
           .comparedDays = 365,
           .comparedFigures = QStringLiteral(
               "qn.qty as `上年数量`, jn.qty as `本期数量`, "
               "round((jn.qty - qn.qty) / nullif(qn.qty, 0) * 100, 2) as `增长%`, "
               "qn.total as `上年金额`, jn.total as `本期金额`, "
               "round((jn.total - qn.total) / nullif(qn.total, 0) * 100, 2) as `增长%`"),
           // The current quantity, both amounts and the amount's growth.
           .twoDecimalColumns = {1, 2, 3, 5},
           .panel = frame::widePanel()},
          parent)
{
}

} // namespace salesapp
