/*
 * Declares the overdue order list for the base class, which receives the query, the panel's
 * measures and the control names in one structure. Unlike the plain detail queries beside it, it
 * names each output column in the select, fixes the row order and switches several grid
 * behaviours. It offers supplier and item ranges but none for the buyer, who appears only as a
 * column.
 */
#include "frmAQueryCaiGou6.h"

namespace purchapp {

// Owed is ordered plus spare minus delivered: 100 + 5 - 40 gives 65, and with no delivered
// quantity stored 105. Rows are chosen by status 2, not by this figure, so a line owing nothing or
// less still shows. The dates filter the line's F_DeliverDate, not the header's F_DueDate, which
// is only displayed. The order stays out of the select because SQL wants conditions before it. In
// the panel the first box ends at 1200 + 1455 = 2655, before the word at 2760. Label5 and Label6
// occur on both sides of the name pairs, so edit those pairs together.
frmAQueryCaiGou6::frmAQueryCaiGou6(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryCaiGou6"),
           .caption = QStringLiteral("采购拖欠订单"),
           .runRight = QStringLiteral("Aap080"),
           .dateColumn = QStringLiteral("i.F_DeliverDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                      {QStringLiteral("物料编码"), QStringLiteral("i.F_ItemNo")}},
           // What is still owed counts a missing quantity as none.
           .select = QStringLiteral(
               "select h.F_PurNo as `采购单号`, h.F_PurDate as `采购日期`, "
               "i.F_ProdNo as `订单批号`, i.F_PurType as `采购来源`, i.F_ReqNo as `请购单号`, "
               "i.F_No as `行号`, i.F_ItemNo as `物料编码`, i.F_ItemName as `物料名称`, "
               "i.F_DeliverDate as `预计交期`, i.F_CurrencyID as `币别`, "
               "i.F_PurQty as `订单数量`, i.F_BkQty as `备品数量`, i.F_SendQty as `交货数量`, "
               "round(coalesce(i.F_PurQty, 0) + coalesce(i.F_BkQty, 0) "
               "- coalesce(i.F_SendQty, 0), 6) as `欠交数量`, "
               "i.F_Price as `单价`, i.F_Rate as `汇率`, i.F_TaxSort as `税项`, i.F_Tax as `税率`, "
               "i.F_DisPerRow as `折扣`, h.F_ProviderNo as `供应商代码`, "
               "h.F_ProviderName as `供应商名称`, h.F_OrderType as `订单类型`, "
               "h.F_SOrderNo as `供应商参考编号`, h.F_BuYerID as `采购员`, "
               "h.F_DueDate as `要求交期`, i.F_SItemNo as `供应商料号`, "
               "i.F_PrjCode as `项目编码`, i.F_Remark as `备注` "
               "from t_cpurh h join t_cpuri i on i.F_PurNo = h.F_PurNo and i.F_Status = 2"),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_ProviderNo"),
           .groupAndOrder = QStringLiteral("order by i.F_PurNo, i.F_No"),
           .dateCaption = QStringLiteral("预交日期"),
           .wholeYearDates = true,
           .valuesAsTyped = true,
           .headsEveryRun = true,
           .sortsAndTotals = false,
           .queryKeepsRows = true,
           // A wider panel of three rows, its boxes of two widths, and "查询" at the left edge.
           .panel = {.size = {4935, 2175},
                     .firstRowTop = 360,
                     .labelLeft = 360,
                     .fromLeft = 1200,
                     .fromWidth = 1455,
                     .wordLeft = 2760,
                     .toLeft = 3120,
                     .toWidth = 1575,
                     .executeLeft = 960,
                     .exitLeft = 2880,
                     .queryLeft = 120,
                     .queryBottom = 500},
           // The design's names of the three rows' boxes, their "到" labels and "查询".
           .controlNames = {{QStringLiteral("txtRqS"), QStringLiteral("StarDate")},
                            {QStringLiteral("txtRqE"), QStringLiteral("enddate")},
                            {QStringLiteral("txtGysS"), QStringLiteral("txtCustStat")},
                            {QStringLiteral("txtGysE"), QStringLiteral("txtCustEnd")},
                            {QStringLiteral("txtWlS"), QStringLiteral("txtEitemStat")},
                            {QStringLiteral("txtWlE"), QStringLiteral("txteitemEnd")},
                            {QStringLiteral("Label5"), QStringLiteral("Label4")},
                            {QStringLiteral("Label6"), QStringLiteral("Label5")},
                            {QStringLiteral("Label7"), QStringLiteral("Label6")},
                            {QStringLiteral("cmdquery"), QStringLiteral("cmdcx")}}},
          parent)
{
}

} // namespace purchapp
