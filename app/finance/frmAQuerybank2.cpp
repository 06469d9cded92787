/*
 * Declares one list made of two selects, deliveries and returns, and hands it to the
 * QueryGridWindow base. The second select gives its columns no aliases, so its values fit under
 * the first's by position: each has 30 columns of its own followed by the 10 of orderTerms, and a
 * column added to one needs a counterpart at the same place in the other. The ranges carry no
 * column here because each part brings its own through narrowedBy, in the order of the ranges.
 * Both selects therefore have to keep the aliases h, i and oh.
 */
#include "frmAQuerybank2.h"

namespace finapp {

namespace {

// The note header's customer, the note line's item and the order's salesman.
const QStringList narrowedBy = {QStringLiteral("h.F_CustNo"), QStringLiteral("i.F_ItemNo"),
                                QStringLiteral("oh.F_SalerID")};

// The order line and the order that a shipping line ships.
QString orderOf(const QString &shippingLine)
{
    // Both places of %1 take the same alias: orderOf("s") joins on s.F_BaseCode and s.F_BaseLine.
    // A delivery passes its own line i; a return passes s, because the base of a return line is
    // the shipping line, not the order line. The joins are inner, so a line whose order is not
    // found drops out of the list.
    return QStringLiteral(" join T_BOrderi o on o.F_OrderNo = %1.F_BaseCode "
                          "and o.F_No = %1.F_BaseLine "
                          "join T_BOrderh oh on oh.F_OrderNo = o.F_OrderNo")
        .arg(shippingLine);
}

// o is the order line in both selects, but i is the shipping line in one and the return line in
// the other, so stock price and remark are the note's own. The closing space keeps F_Remark apart
// from the "from" that follows.
const QString orderTerms = QStringLiteral(
    "o.F_Price, o.F_Currency, o.F_Rate, o.F_TaxSort, o.F_Tax, o.F_DisPerRow as F_disPerRow, "
    "o.F_PrjCode, i.F_StockPrice, i.F_StockCurrency, i.F_Remark ");

} // namespace

// Deliveries and returns each narrowed by their own note date; a return takes the customer's
// order and item numbers and the order from the shipping line it returns.
frmAQuerybank2::frmAQuerybank2(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerybank2"),
           .caption = QStringLiteral("销售交货/退货明细报表"),
           .runRight = QStringLiteral("Fap006"),
           .ranges = {{QStringLiteral("客户"), {}},
                      {QStringLiteral("产品从"), {}},
                      {QStringLiteral("业务员"), {}}},
           .dataRightKind = QStringLiteral("C"),
           .parts =
               {{.select =
                     QStringLiteral(
                         "select '销售交货' as sort, h.F_OutNo as F_OutNO, h.F_OutDate, "
                         "h.F_DueDate as F_Duedate, h.F_TaxDate, h.F_CustNo, h.F_CustName, "
                         "h.F_SendMode, h.F_OrderType, h.F_Attn, h.F_Currency, h.F_Greight as "
                         "F_greight, "
                         "h.F_jrnlMemo as F_JrnlMemo, h.F_DeliverAddr, h.F_Tabler, h.F_TableTime, "
                         "h.F_Comments, oh.F_SalerID, oh.F_IncoMode, oh.F_PayMonth as F_payMonth, "
                         "oh.F_PayDay, i.F_No, i.F_ProdNo as F_ProdNO, i.F_ItemNo as F_ItemNO, "
                         "o.F_ItemName as f_itemname, i.F_PlaceID, i.F_COrderNo as F_CorderNO, "
                         "i.F_CItemNo as F_CitemNO, i.F_OutQty as F_Outqty, "
                         "i.F_OutbkQty as F_OutBkQty, ") +
                     orderTerms +
                     QStringLiteral("from T_WOuth h join t_wouti i on i.F_OutNo = h.F_OutNo") +
                     orderOf(QStringLiteral("i")),
                 .dateColumn = QStringLiteral("h.F_OutDate"),
                 .rangeColumns = narrowedBy,
                 .dataRightColumn = QStringLiteral("h.F_CustNo")},
                {.select =
                     QStringLiteral(
                         "select '销售退货', h.F_OutbkNo, h.F_OutBkDate, h.F_DueDate, h.F_TaxDate, "
                         "h.F_CustNo, h.F_CustName, h.F_Delivery, h.F_OrderType, h.F_Attn, "
                         "h.F_Currency, h.F_Greight, h.F_jrnlMemo, h.F_DeliverAddr, h.F_Tabler, "
                         "h.F_TableDate, h.F_Comments, oh.F_SalerID, oh.F_IncoMode, oh.F_PayMonth, "
                         "oh.F_PayDay, i.F_No, i.F_ProdNo, i.F_ItemNo, o.F_ItemName, i.F_PlaceID, "
                         "s.F_COrderNo, s.F_CItemNo, -i.F_OutbkQty, '', ") +
                     orderTerms +
                     QStringLiteral(
                         "from T_WOutBackh h join t_woutbacki i on i.F_OutbkNo = h.F_OutbkNo "
                         "join t_wouti s on s.F_OutNo = i.F_BaseCode and s.F_No = i.F_BaseLine") +
                     orderOf(QStringLiteral("s")),
                 .dateColumn = QStringLiteral("h.F_OutBkDate"),
                 .rangeColumns = narrowedBy,
                 .dataRightColumn = QStringLiteral("h.F_CustNo")}},
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace finapp
