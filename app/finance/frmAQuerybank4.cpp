#include "frmAQuerybank4.h"

namespace finapp {

namespace {

// The order's supplier, the note line's item and the order's buyer.
const QStringList narrowedBy = {QStringLiteral("ph.F_ProviderNo"), QStringLiteral("i.F_ItemNo"),
                                QStringLiteral("ph.F_BuyerID")};

// The purchase order line and order of a note line, and the order's terms the rows show with
// the line's; %1 is the line's order batch.
const QString purchaseOrder =
    QStringLiteral(" join T_CPuri p on p.F_PurNo = i.F_PurNo and p.F_ItemNo = i.F_ItemNo "
                   "join T_CPurh ph on ph.F_PurNo = p.F_PurNo");
const QString orderTerms = QStringLiteral(
    "ph.F_BuyerID as F_BuYerID, ph.F_PayMode, ph.F_PayMonth as F_payMonth, ph.F_PayDay, i.F_No, "
    "%1 as F_ProdNO, i.F_ItemNo as F_ItemNO, p.F_ItemName as f_itemname, i.F_PlaceID, "
    "ph.F_SOrderNo, p.F_SItemNo, ");
const QString priceTerms = QStringLiteral(
    "p.F_Price, p.F_CurrencyID, p.F_Rate, p.F_TaxSort, p.F_Tax, p.F_DisPerRow as F_disPerRow, "
    "p.F_PrjCode, i.F_StockPrice, i.F_StockCurrency, i.F_Remark ");

// The receipts; `supplier` is the supplier column the rows show.
QString receipts(const QString &supplier)
{
    return QStringLiteral(
               "select '采购收货' as sort, h.F_ItemINo as F_ItemiNO, "
               "h.F_ItemIDate as F_ItemiDate, h.F_DueDate as F_Duedate, h.F_TaxDate, "
               "%1, h.F_ProviderName, h.F_Delivery, h.F_OrderType, h.F_Attn, "
               "h.F_Currency, h.F_Greight as F_greight, h.F_jrnlMemo as F_JrnlMemo, "
               "h.F_DeliverAddr, h.F_Tabler, h.F_TableDate as F_TableDATE, h.F_Comments, ")
               .arg(supplier) +
           orderTerms.arg(QStringLiteral("i.F_ProdNo")) +
           QStringLiteral("i.F_InQty as F_Inqty, i.F_BkQty, ") + priceTerms +
           QStringLiteral("from T_WInStockh h join T_WInStocki i on i.F_ItemINo = h.F_ItemINo "
                          "and h.F_InIType = 3") +
           purchaseOrder;
}

// The returns after stock-in; `supplier` is the supplier column the rows show.
QString returns(const QString &supplier)
{
    return QStringLiteral("select '采购退货', h.F_BackNo, h.F_BackDate, h.F_DueDate, h.F_TaxDate, "
                          "%1, h.F_ProviderName, h.F_Delivery, h.F_OrderType, h.F_Attn, "
                          "h.F_Currency, h.F_Greight, h.F_jrnlMemo, h.F_DeliverAddr, h.F_Tabler, "
                          "h.F_TableTime, h.F_Comments, ")
               .arg(supplier) +
           orderTerms.arg(QStringLiteral("i.F_ProdNo")) + QStringLiteral("-i.F_BackQty, '', ") +
           priceTerms +
           QStringLiteral("from T_WPurOuth h join T_WPurOuti i on i.F_BackNo = h.F_BackNo "
                          "and i.F_BackType = 2") +
           purchaseOrder;
}

} // namespace

// Receipts and returns each narrowed by their own note date. Without data rights the supplier
// column shows each note's own supplier; within them, the order's.
frmAQuerybank4::frmAQuerybank4(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerybank4"),
                       .caption = QStringLiteral("采购收货/退货明细报表"),
                       .runRight = QStringLiteral("Fap007"),
                       .ranges = {{QStringLiteral("供应商"), {}},
                                  {QStringLiteral("产品从"), {}},
                                  {QStringLiteral("采购员"), {}}},
                       .dataRightKind = QStringLiteral("S"),
                       .parts = {{.select = receipts(QStringLiteral("h.F_DepartNo")),
                                  .dateColumn = QStringLiteral("h.F_ItemIDate"),
                                  .rangeColumns = narrowedBy,
                                  .dataRightColumn = QStringLiteral("ph.F_ProviderNo"),
                                  .limitedSelect = receipts(QStringLiteral("ph.F_ProviderNo"))},
                                 {.select = returns(QStringLiteral("h.F_ProviderNo")),
                                  .dateColumn = QStringLiteral("h.F_BackDate"),
                                  .rangeColumns = narrowedBy,
                                  .dataRightColumn = QStringLiteral("h.F_ProviderNo"),
                                  .limitedSelect = returns(QStringLiteral("ph.F_ProviderNo"))}},
                       .tabOrder = frame::TabOrder::StatementBoxFirst,
                       .statementBoxShown = true},
                      parent)
{
}

} // namespace finapp
