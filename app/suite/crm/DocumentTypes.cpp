#include "DocumentTypes.h"

namespace crmapp {

using namespace Qt::StringLiterals;

QStringList documentTypes()
{
    const QString separator = u"-------------"_s;
    return {u"销售报价"_s,   u"销售订单"_s,       u"销售交货"_s,       u"销售退货"_s,
            u"应收发票"_s,   u"样品管理"_s,       u"产品估价单"_s,     u"订单变更通知单"_s,
            separator,       u"采购报价"_s,       u"非批号请购单"_s,   u"采购订单"_s,
            u"采购收货/成品入库"_s, u"采购退货"_s, u"应付发票"_s,      u"采购变更通知单"_s,
            separator,       u"客户主数据"_s,     u"供应商主数据"_s,   u"客户满意度调查"_s,
            u"供应商评估表"_s, u"物料主数据"_s,   separator,           u"费用报销"_s,
            u"日记账凭证"_s, u"日记账分录"_s,     separator,           u"其他入库"_s,
            u"其他出库"_s,   u"库存转储"_s,       u"仓库报废单"_s,     u"外发加工单"_s,
            separator,       u"客诉记录单"_s,     u"来料问题联络单"_s, u"服务跟踪卡"_s,
            u"服务合同"_s,   u"知识库解决方案"_s, separator,           u"员工主数据"_s};
}

} // namespace crmapp
