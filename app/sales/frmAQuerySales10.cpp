#include "frmAQuerySales10.h"
#include "SalesReportRanges.h"

namespace salesapp {

// A shipped quantity is valued at the net local unit price of the order line it ships and
// costed at the stock price recorded on the shipping line; a line without a recorded cost
// costs nothing, so a group none of whose lines has a cost still earns its shipped value.
frmAQuerySales10::frmAQuerySales10(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerySales10"),
           .caption = QStringLiteral("交货毛利分析"),
           .runRight = QStringLiteral("Aap086"),
           .dateColumn = QStringLiteral("o.F_OutDate"),
           .ranges = salesReportRanges,
           .select = QStringLiteral(
               "from T_BOrderh h join T_BOrderi i on i.F_OrderNo = h.F_OrderNo "
               "join t_wouti w on w.F_BaseCode = i.F_OrderNo and w.F_BaseLine = i.F_No "
               "join T_WOuth o on o.F_OutNo = w.F_OutNo"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .headsEveryRun = true,
           // A group's name is one found on its rows.
           .groupings =
               {{QStringLiteral("chkCust"), QStringLiteral("客户"), QStringLiteral("h.F_CustNo"),
                 QStringLiteral("h.F_CustNo, max(h.F_CustName) as F_CustName"), 1560, 960, 1080},
                {QStringLiteral("chkItem"), QStringLiteral("物料"), QStringLiteral("i.F_ItemNo"),
                 QStringLiteral("i.F_ItemNo, max(i.F_ItemName) as F_ItemName"), 1560, 2040, 1080},
                {QStringLiteral("chkSales"), QStringLiteral("业务员"),
                 QStringLiteral("h.F_SalerID"), QStringLiteral("h.F_SalerID"), 1560, 3120, 1080}},
           .sums = QStringLiteral(
               "sum(i.F_OrdQty) as `销售数量`, "
               "sum(i.F_OrdQty * i.F_Price * (1 - i.F_DisPerRow / 100) * i.F_Rate) as `销售金额`, "
               "sum(w.F_OutQty) as `送货数量`, "
               "coalesce(sum(w.F_OutQty * w.F_StockPrice), 0) as `成本金额`, "
               "sum(w.F_OutQty * i.F_Price * (1 - i.F_DisPerRow / 100) * i.F_Rate) "
               "- coalesce(sum(w.F_OutQty * w.F_StockPrice), 0) as `销售毛利`, "
               "(sum(w.F_OutQty * i.F_Price * (1 - i.F_DisPerRow / 100) * i.F_Rate) "
               "- coalesce(sum(w.F_OutQty * w.F_StockPrice), 0)) "
               "/ sum(w.F_OutQty * i.F_Price * (1 - i.F_DisPerRow / 100) * i.F_Rate) * 100 "
               "as `销售毛利率`"),
           // "销售金额", "成本金额", "销售毛利" and "销售毛利率", counted from the last.
           .twoDecimalColumns = {5, 3, 2, 1},
           .panel = frame::widePanel(),
           .tabOrder = frame::TabOrder::StatementBoxFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace salesapp
