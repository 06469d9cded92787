/*
 * Describes one report as plain data: the criteria the user can set, the select with its column
 * headings, the fixed condition and the order.
 */
#include "ReportListWindow.h"

namespace suiteapp {

using namespace Qt::StringLiterals;

// "销售拖欠订单": the open sales-order lines of the year's delivery dates, within the user's
// customer data rights, with what each line still owes.
ReportListDeclaration openSalesOrderReport()
{
    // The owed quantity is ordered plus spare less delivered, with null counted as 0: 100 + 5 - 30
    // gives 75. It is only shown, not tested; the condition is the line's status, so a line owing
    // nothing is still listed while its status is 0. Names that both tables have need the t0 or t1
    // prefix, in the criteria and the rights column too, or the query is ambiguous. The inner join
    // drops order heads without lines.
    return {
        .name = u"FrmASOOpenReport"_s,
        .caption = u"销售拖欠订单"_s,
        .rightCode = u"Aap054"_s,
        .criteria = {{.name = u"StarDate"_s,
                      .label = u"预交日期"_s,
                      .kind = Criterion::Kind::Date,
                      .column = u"F_DeliverDate"_s,
                      .match = Match::DateRange,
                      .toName = u"enddate"_s,
                      .start = DateStart::FirstOfYear,
                      .toStart = DateStart::LastOfYear},
                     {.name = u"txtCustStat"_s,
                      .label = u"客户代码"_s,
                      .column = u"t0.F_CustNo"_s,
                      .match = Match::Range,
                      .toName = u"txtCustEnd"_s},
                     {.name = u"txtEitemStat"_s,
                      .label = u"物料编码"_s,
                      .column = u"F_ItemNo"_s,
                      .match = Match::Range,
                      .toName = u"txteitemEnd"_s}},
        .select = u"select t1.F_OrderNo as '销售订单', F_ProdNO as '订单批号', f_no as '行号', "
                  "F_ItemNo as '物料编码', F_ItemName as '物料名称', F_DeliverDate as '预计交期', "
                  "F_OrdQty as '订单数量', F_BkQty as '备品数量', f_outqty as '交货数量', "
                  "round(ifnull(F_OrdQty,0)+ifnull(f_bkqty,0)-ifnull(f_outqty,0),6) as '欠交数量', "
                  "F_InQty as '生产入库', t0.F_CustNo as '客户代码', F_CustName as '客户名称', "
                  "F_OrderType as '订单类型', F_COrderNo as '客户参考编号', F_SalerID as '业务员', "
                  "F_DueDate as '交货日期', F_CustItemNo as '客户料号', F_PrjCode as '项目编码', "
                  "t1.F_Remark as '备注' "
                  "from t_borderh t0 inner join t_borderi t1 on t0.f_orderno=t1.f_orderno"_s,
        .where = u"t1.f_status = 0"_s,
        .order = u"order by t1.f_orderno, f_No"_s,
        .customerRightsColumn = u"t0.F_CustNo"_s,
    };
}

} // namespace suiteapp
