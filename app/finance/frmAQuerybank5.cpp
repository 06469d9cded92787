/*
 * Builds one list from two selects, outsourced receipts and the returns to processors, and passes
 * it as a declaration to the QueryGridWindow base. Each select is put together in the same order:
 * 17 note columns, orderTerms, two quantities, priceTerms and one closing text, 40 columns in all.
 * The returns have no aliases in their own columns, so the two fit together by position and have
 * to change together. The type conditions sit in the inner joins and so filter the rows; a line
 * without its processing order is left out too. narrowedBy follows the order of the declared
 * ranges.
 */
#include "frmAQuerybank5.h"

namespace finapp {

namespace {

// The order's processor, the note line's item and the order's buyer.
const QStringList narrowedBy = {QStringLiteral("mh.F_ProviderNo"), QStringLiteral("i.F_ItemNo"),
                                QStringLiteral("mh.F_BuYerID")};

// The processing order line of a note line, found by order number and order batch (an order
// holds one line per batch), and its order.
const QString processingOrder = QStringLiteral(
    " join T_BOutMakei m on m.F_OrderOutNo = i.F_OrderOutNo and m.F_ProdNo = i.F_ProdNo "
    "join T_BOutMakeh mh on mh.F_OrderOutNo = m.F_OrderOutNo");
// Works in both selects because each names its note line i and joins the order as m and mh through
// processingOrder. It ends in a comma since the two quantities follow: F_InQty and F_BkQty for a
// receipt, the negated F_OutQty and an empty text for a return.
const QString orderTerms = QStringLiteral(
    "mh.F_BuYerID, mh.F_PayMode, mh.F_PayMonth as F_payMonth, mh.F_PayDay, i.F_No, "
    "i.F_ProdNo as F_ProdNO, i.F_ItemNo as F_ItemNO, m.F_ItemName as f_itemname, i.F_PlaceID, "
    "mh.F_SOrderNo, m.F_SItemNo, ");
// Stops before the remark, with a closing comma, because the last column differs: a receipt adds
// i.F_Remark, a return i.F_OutCause. The prices come from the order line m, the stock price and
// its currency from the note line i.
const QString priceTerms = QStringLiteral(
    "m.F_Price, m.F_CurrencyID, m.F_Rate, m.F_TaxSort, m.F_Tax, m.F_DisPerRow as F_disPerRow, "
    "m.F_PrjCode, i.F_StockPrice, i.F_StockCurrency, ");

} // namespace

// Deliveries and returns each narrowed by their own note date; a return note has no terms of
// its own, so its rows show those of the processing order.
frmAQuerybank5::frmAQuerybank5(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerybank5"),
           .caption = QStringLiteral("外发入库/退货明细报表"),
           .runRight = QStringLiteral("Fap007"),
           .ranges = {{QStringLiteral("供应商"), {}},
                      {QStringLiteral("产品从"), {}},
                      {QStringLiteral("采购员"), {}}},
           .dataRightKind = QStringLiteral("S"),
           .parts =
               {{.select =
                     QStringLiteral(
                         "select '外发收货' as sort, h.F_ItemINo as F_ItemiNO, "
                         "h.F_ItemIDate as F_ItemiDate, h.F_DueDate as F_Duedate, h.F_TaxDate, "
                         "mh.F_ProviderNo, mh.F_ProviderName, h.F_Delivery, h.F_OrderType, "
                         "h.F_Attn, h.F_Currency, h.F_Greight as F_greight, "
                         "h.F_jrnlMemo as F_JrnlMemo, h.F_DeliverAddr, h.F_Tabler, "
                         "h.F_TableDate as F_TableDATE, h.F_Comments, ") +
                     orderTerms + QStringLiteral("i.F_InQty as F_Inqty, i.F_BkQty, ") + priceTerms +
                     QStringLiteral("i.F_Remark from T_WInStockh h join T_WInStocki i "
                                    "on i.F_ItemINo = h.F_ItemINo and h.F_InIType = 2") +
                     processingOrder,
                 .dateColumn = QStringLiteral("h.F_ItemIDate"),
                 .rangeColumns = narrowedBy,
                 .dataRightColumn = QStringLiteral("mh.F_ProviderNo")},
                {.select =
                     QStringLiteral(
                         "select '外发退货', h.F_ItemONo, h.F_ItemODate, mh.F_DueDate, "
                         "mh.F_TaxDate, mh.F_ProviderNo, mh.F_ProviderName, mh.F_DeliverMode, "
                         "mh.F_OrderType, mh.F_Attn, mh.F_Currency, mh.F_Greight, mh.F_jrnlMemo, "
                         "mh.F_DeliverAddr, mh.F_Tabler, mh.F_Tabletime, mh.F_Comments, ") +
                     orderTerms + QStringLiteral("-i.F_OutQty, '', ") + priceTerms +
                     QStringLiteral("i.F_OutCause from T_WItemChkOuth h join t_witemchkouti i "
                                    "on i.F_ItemONo = h.F_ItemONo and h.F_Source = 2 "
                                    "and i.F_BackType = 2") +
                     processingOrder,
                 .dateColumn = QStringLiteral("h.F_ItemODate"),
                 .rangeColumns = narrowedBy,
                 .dataRightColumn = QStringLiteral("mh.F_ProviderNo")}},
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace finapp
