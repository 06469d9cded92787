/*
 * Sets up a summary of sales order lines by kind of order and kind of item. The order type is
 * stored on the order, but type and subclass are read from the item master, so reclassifying an
 * item also shifts its earlier orders.
 */
#include "frmAQuerySales9.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The join to t_eitem is an inner one: lines whose item is not in the item master are left out, so
// the totals can be lower than those of frmAQuerySales6 for the same period.
frmAQuerySales9::frmAQuerySales9(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerySales9"),
           .caption = QStringLiteral("销售结构分析"),
           .runRight = QStringLiteral("Aap085"),
           .dateColumn = QStringLiteral("h.F_OrderDate"),
           .ranges = salesReportRanges,
           .select =
               QStringLiteral("from t_borderh h join t_borderi i on i.F_OrderNo = h.F_OrderNo "
                              "join t_eitem e on e.F_ItemNo = i.F_ItemNo"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .headsEveryRun = true,
           .groupings = {{QStringLiteral("chkOdtype"), QStringLiteral("订单类型"),
                          QStringLiteral("h.F_OrderType"), QStringLiteral("h.F_OrderType"), 1560,
                          840, 1215},
                         {QStringLiteral("chkImType"), QStringLiteral("产品类别"),
                          QStringLiteral("e.F_Type"), QStringLiteral("e.F_Type"), 1560, 2040, 1215},
                         {QStringLiteral("chkImStype"), QStringLiteral("子类别"),
                          QStringLiteral("e.F_ChildType"), QStringLiteral("e.F_ChildType"), 1560,
                          3240, 975}},
           .sums = QStringLiteral("sum(i.F_OrdQty) as `数量`, sum(i.F_LcTotal) as `金额`"),
           .panel = frame::widePanel()},
          parent)
{
}

} // namespace salesapp
