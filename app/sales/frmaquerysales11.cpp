#include "frmaquerysales11.h"
#include "SalesReportRanges.h"

namespace salesapp {

// The net local unit price of the order line less the stock cost, per unit shipped; spares
// shipped on top enter neither figure. The shipping line stores no item name of its own, so the
// name comes from the order line it ships.
frmaquerysales11::frmaquerysales11(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmaquerysales11"),
           .caption = QStringLiteral("毛利明细报表"),
           .runRight = QStringLiteral("Aap078"),
           .dateColumn = QStringLiteral("h.F_OutDate"),
           .ranges = salesReportRanges,
           .select = QStringLiteral(
               "select h.F_OutNo as F_OutNO, h.F_OutDate, h.F_CustNo, h.F_CustName, h.F_Tabler, "
               "h.F_TableTime, h.F_DeliverAddr, h.F_SendMode, h.F_SalerID, h.F_OrderType, "
               "h.F_Attn, i.F_No, i.F_ProdNo as F_ProdNO, i.F_ItemNo as F_ItemNO, o.F_ItemName, "
               "i.F_PlaceID, i.F_COrderNo as F_CorderNO, i.F_CItemNo as F_CitemNO, i.F_Remark, "
               "i.F_OutQty as F_Outqty, i.F_OutbkQty as F_OutBkQty, i.F_StockCurrency, o.F_Price, "
               "o.F_Rate, o.F_DisPerRow as F_disPerRow, i.F_StockPrice, "
               "round((o.F_Price * (1 - o.F_DisPerRow / 100) * o.F_Rate - i.F_StockPrice) "
               "* i.F_OutQty, 2) as `销售毛利`, "
               "round((o.F_Price * (1 - o.F_DisPerRow / 100) * o.F_Rate - i.F_StockPrice) "
               "/ (o.F_Price * (1 - o.F_DisPerRow / 100) * o.F_Rate) * 100, 2) as `毛利率` "
               "from T_WOuth h join t_wouti i on i.F_OutNo = h.F_OutNo "
               "join T_BOrderi o on o.F_OrderNo = i.F_BaseCode and o.F_No = i.F_BaseLine"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .panel = frame::widePanel({4215, 2295}),
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace salesapp
