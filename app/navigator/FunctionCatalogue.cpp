/*
 * Holds the navigator's whole menu as constant tables and writes what follows from them into the
 * database. Sections, groups and leaves are tied together by plain string keys, and a leaf finds
 * its right code and window through its displayed text. The same entries, with a fixed run of
 * further windows added, become the module rows, and both the module table and a user's full set
 * of rights are filled from that one list. Print templates and ready-made SQL reports go
 * separately into the report tree. Lookups keep pointers into the static tables, so the tables
 * must stay constant.
 */
#include "FunctionCatalogue.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

#include <QHash>
#include <QSet>

namespace navigator {

namespace {

// The fifteen sections: code, key, title, picture.
const Section sectionTable[] = {
    {"Mod01", "Administration", "管理", 1},
    {"Mod02", "Financial", "财务", 2},
    {"Mod03", "SalesOpportunities", "CRM", 3},
    {"Mod04", "Oa", "OA管理", 21},
    {"Mod05", "Sales", "销售管理", 4},
    {"Mod06", "Purchasing", "采购管理", 5},
    {"Mod07", "BusinessPartners", "业务伙伴", 6},
    {"Mod08", "Banking", "收付款", 7},
    {"Mod09", "Eng", "工程管理", 20},
    {"Mod10", "Inventory", "仓库管理", 8},
    {"Mod11", "Production", "生产管理", 9},
    {"Mod12", "Qc", "品质管理", 19},
    {"Mod13", "MRP", "MRP", 10},
    {"Mod14", "Service", "售后服务", 11},
    {"Mod15", "HumanResources", "人力资源", 12},
};

// The groups in the order of adding: section, the key of the node they hang under, key, title.
const Group groupTable[] = {
    {"Mod01", "Administration", "Initialization", "系统初始化"},
    {"Mod01", "Administration", "Setup", "设置"},
    {"Mod01", "Setup", "General", "常规"},
    {"Mod01", "Setup", "Financials", "财务"},
    {"Mod01", "Setup", "SalesOpt", "CRM"},
    {"Mod01", "Setup", "SalesManager", "销售管理"},
    {"Mod01", "Setup", "PurchManager", "采购管理"},
    {"Mod01", "Setup", "BusinessPart", "业务伙伴"},
    {"Mod01", "Setup", "Bank", "收付款"},
    {"Mod01", "Setup", "Stock", "仓库管理"},
    {"Mod01", "Setup", "Products", "生产管理"},
    {"Mod01", "Setup", "QcManager", "品质管理"},
    {"Mod01", "Setup", "Services", "售后服务"},
    {"Mod01", "Administration", "GeneralTools", "常用工具"},
    {"Mod02", "Financial", "FinancialRpt", "财务报表"},
    {"Mod03", "SalesOpportunities", "CrmReports", "销售机会报表"},
    {"Mod04", "Oa", "OAReports", "OA管理报表"},
    {"Mod05", "Sales", "SalesReports", "销售报表"},
    {"Mod06", "Purchasing", "PurchasingReports", "采购报表"},
    {"Mod07", "BusinessPartners", "PriceList", "价格体系"},
    {"Mod07", "BusinessPartners", "BusinessPartRep", "报表管理"},
    {"Mod08", "Banking", "Incoming", "收款"},
    {"Mod08", "Incoming", "IncomingRep", "收款明细报表"},
    {"Mod08", "Banking", "Outgoing", "付款"},
    {"Mod08", "Outgoing", "OutgoingRep", "付款明细报表"},
    {"Mod09", "Eng", "EngRep", "工程报表"},
    {"Mod10", "Inventory", "Batches", "物料管理"},
    {"Mod10", "Inventory", "Transactions", "库存交易"},
    {"Mod10", "Transactions", "TransactionsRep", "库存交易报表"},
    {"Mod10", "Inventory", "PriceLists", "价格体系"},
    {"Mod10", "Inventory", "InventoryRep", "库存报表"},
    {"Mod11", "Production", "ProductRep", "生产报表"},
    {"Mod12", "Qc", "QcReport", "品质管理报表"},
    {"Mod14", "Service", "ServiceRep", "服务报表"},
    {"Mod15", "HumanResources", "HrReports", "人事管理报表"},
};

// The function leaves in the order of adding under each parent: the parent's key, the text.
const Leaf leafTable[] = {
    {"Administration", "选择公司"},
    {"Administration", "汇率"},
    {"Initialization", "公司明细"},
    {"Initialization", "部门资料"},
    {"Initialization", "过帐期间"},
    {"Initialization", "用户权限"},
    {"General", "修改密码"},
    {"General", "地区"},
    {"General", "运费"},
    {"General", "订单类型"},
    {"Financials", "编辑科目表"},
    {"Financials", "货币设置"},
    {"Financials", "项目设置"},
    {"Financials", "税收设置"},
    {"SalesOpt", "销售阶段"},
    {"SalesOpt", "合作伙伴"},
    {"SalesOpt", "竞争对手"},
    {"SalesOpt", "关系"},
    {"SalesManager", "销售员设置"},
    {"SalesManager", "产品估价单工资项目"},
    {"PurchManager", "采购员设置"},
    {"PurchManager", "采购单启用单价设定"},
    {"BusinessPart", "客户组别"},
    {"BusinessPart", "供应商组别"},
    {"BusinessPart", "业务伙伴优先级"},
    {"BusinessPart", "付款条件"},
    {"Bank", "银行设置"},
    {"Stock", "物料组别"},
    {"Stock", "仓库设置"},
    {"Stock", "仓库库名设定"},
    {"Stock", "发料人设定"},
    {"Stock", "仓库人员设定"},
    {"Stock", "盘点周期"},
    {"Stock", "计量单位"},
    {"Stock", "包装方式"},
    {"Stock", "送货方式"},
    {"Products", "领料人设定"},
    {"Products", "工序工艺设置"},
    {"Products", "设备管理"},
    {"QcManager", "验收员设定"},
    {"QcManager", "验收方式设定"},
    {"Services", "合同模板"},
    {"GeneralTools", "消息管理器"},
    {"GeneralTools", "查询管理器"},
    {"GeneralTools", "报表设计器"},
    {"GeneralTools", "报表管理器"},
    {"GeneralTools", "消息警报设置"},
    {"GeneralTools", "系统日志"},
    {"GeneralTools", "数据备份"},
    {"GeneralTools", "数据恢复"},
    {"Financial", "编辑科目表"},
    {"Financial", "凭证模板"},
    {"Financial", "费用报销"},
    {"Financial", "日记账凭证"},
    {"Financial", "凭证过帐"},
    {"Financial", "日记账分录"},
    {"Financial", "反过帐(反结帐)"},
    {"Financial", "汇兑损益"},
    {"Financial", "期末结帐"},
    {"Financial", "报表设置"},
    {"FinancialRpt", "日记账分录打印"},
    {"FinancialRpt", "科目余额"},
    {"FinancialRpt", "总分类账报表"},
    {"FinancialRpt", "明细分类账报表"},
    {"FinancialRpt", "伙伴总分类账"},
    {"FinancialRpt", "伙伴明细分类账"},
    {"FinancialRpt", "资产负债表"},
    {"FinancialRpt", "利润表报表"},
    {"SalesOpportunities", "活动"},
    {"SalesOpportunities", "销售机会"},
    {"CrmReports", "销售机会报表"},
    {"CrmReports", "过期的预测报表"},
    {"CrmReports", "我的未清机会"},
    {"CrmReports", "我的已清机会"},
    {"Oa", "活动"},
    {"Oa", "消息管理器"},
    {"Oa", "文件管理"},
    {"OAReports", "活动预览"},
    {"OAReports", "我的未清活动"},
    {"OAReports", "我的已清活动"},
    {"OAReports", "我的知会"},
    {"Sales", "客户主数据"},
    {"Sales", "产品估价单"},
    {"Sales", "样品管理"},
    {"Sales", "销售报价"},
    {"Sales", "销售订单"},
    {"Sales", "订单变更通知单"},
    {"Sales", "销售交货"},
    {"Sales", "销售退货"},
    {"Sales", "应收发票"},
    {"SalesReports", "销售拖欠订单"},
    {"SalesReports", "销售订单统计"},
    {"SalesReports", "销售增长分析"},
    {"SalesReports", "销售流向分析"},
    {"SalesReports", "销售结构分析"},
    {"SalesReports", "交货毛利分析"},
    {"SalesReports", "毛利明细报表"},
    {"SalesReports", "销售报价明细报表"},
    {"SalesReports", "销售订单明细报表"},
    {"SalesReports", "销售交货明细报表"},
    {"SalesReports", "销售退货明细报表"},
    {"SalesReports", "应收发票明细报表"},
    {"Purchasing", "供应商主数据"},
    {"Purchasing", "采购报价"},
    {"Purchasing", "非批号请购单"},
    {"Purchasing", "采购订单"},
    {"Purchasing", "采购变更通知单"},
    {"Purchasing", "采购收货"},
    {"Purchasing", "采购退货"},
    {"Purchasing", "应付发票"},
    {"PurchasingReports", "采购拖欠订单"},
    {"PurchasingReports", "采购价格分析"},
    {"PurchasingReports", "应采购未采购"},
    {"PurchasingReports", "摧料单"},
    {"PurchasingReports", "供应商历史报价明细"},
    {"PurchasingReports", "物料历史报价明细"},
    {"PurchasingReports", "采购报价明细报表"},
    {"PurchasingReports", "采购订单明细报表"},
    {"PurchasingReports", "采购收货明细报表"},
    {"PurchasingReports", "采购退货明细报表"},
    {"PurchasingReports", "应付发票明细报表"},
    {"BusinessPartners", "客户主数据"},
    {"BusinessPartners", "供应商主数据"},
    {"BusinessPartners", "客户满意度调查"},
    {"BusinessPartners", "供应商评估表"},
    {"BusinessPartners", "活动"},
    {"PriceList", "价格清单"},
    {"PriceList", "特殊价格"},
    {"PriceList", "系统价格"},
    {"BusinessPartRep", "我的未清活动"},
    {"BusinessPartRep", "活动预览"},
    {"Incoming", "客户结帐日付款日设定表"},
    {"Incoming", "客户预付款"},
    {"Incoming", "应收账款"},
    {"IncomingRep", "应收账款明细报表"},
    {"IncomingRep", "销售交货/退货明细报表"},
    {"Outgoing", "供应商结帐日付款日设定表"},
    {"Outgoing", "供应商预付款"},
    {"Outgoing", "应付账款"},
    {"OutgoingRep", "应付账款明细报表"},
    {"OutgoingRep", "采购收货/退货明细报表"},
    {"OutgoingRep", "外发入库/退货明细报表"},
    {"Eng", "物料主数据"},
    {"Eng", "BOM物料清单"},
    {"Eng", "产品工艺工时"},
    {"Eng", "制程设置"},
    {"Eng", "样品管理"},
    {"Eng", "物料安全库存设置"},
    {"Eng", "产品估价单"},
    {"EngRep", "BOM物料清单报表"},
    {"Inventory", "物料主数据"},
    {"Inventory", "送检入库单"},
    {"Inventory", "仓库储位表"},
    {"Inventory", "物料安全库存设置"},
    {"Batches", "序列号(批次)条码打印"},
    {"Batches", "序列号(批次)管理"},
    {"Batches", "序列号(批次)明细"},
    {"Batches", "业务伙伴对应物料"},
    {"Transactions", "其他入库"},
    {"Transactions", "其他出库"},
    {"Transactions", "采购收货"},
    {"Transactions", "采购退货"},
    {"Transactions", "销售交货"},
    {"Transactions", "销售退货"},
    {"Transactions", "成品入库单"},
    {"Transactions", "成品退库单"},
    {"Transactions", "生产领料单"},
    {"Transactions", "生产退料单"},
    {"Transactions", "库存转储"},
    {"Transactions", "库存盘点"},
    {"Transactions", "仓库报废单"},
    {"TransactionsRep", "其他入库明细报表"},
    {"TransactionsRep", "其他出库明细报表"},
    {"TransactionsRep", "采购收货明细报表"},
    {"TransactionsRep", "采购退货明细报表"},
    {"TransactionsRep", "销售交货明细报表"},
    {"TransactionsRep", "销售退货明细报表"},
    {"TransactionsRep", "成品入库单明细报表"},
    {"TransactionsRep", "外发入库单明细报表"},
    {"TransactionsRep", "成品退库单明细报表"},
    {"TransactionsRep", "生产领料单明细报表"},
    {"TransactionsRep", "生产退料单明细报表"},
    {"TransactionsRep", "库存转储明细报表"},
    {"TransactionsRep", "库存盘点明细报表"},
    {"TransactionsRep", "仓库报废单明细报表"},
    {"PriceLists", "价格清单"},
    {"PriceLists", "特殊价格"},
    {"PriceLists", "系统价格"},
    {"PriceLists", "系统成本"},
    {"PriceLists", "成本重估"},
    {"InventoryRep", "库存过帐清单"},
    {"InventoryRep", "库存状态"},
    {"InventoryRep", "仓库报表中的库存"},
    {"InventoryRep", "低于安全库存物料"},
    {"InventoryRep", "物料成本"},
    {"InventoryRep", "仓库成本模块"},
    {"InventoryRep", "库存呆滞料报表"},
    {"InventoryRep", "物料入出库明细表"},
    {"InventoryRep", "物料入出库总表"},
    {"Production", "BOM物料清单"},
    {"Production", "计划产能"},
    {"Production", "生产计划"},
    {"Production", "制造通知单"},
    {"Production", "外发加工单"},
    {"Production", "生产单流转"},
    {"Production", "生产数据采集"},
    {"Production", "质检数据采集"},
    {"Production", "返修质检采集"},
    {"Production", "生产维修采集"},
    {"Production", "产品组件清单"},
    {"Production", "生产追溯查询"},
    {"Production", "返修单"},
    {"Production", "成品入库单"},
    {"Production", "成品退库单"},
    {"Production", "领料单"},
    {"Production", "退料单"},
    {"Production", "生产报废单"},
    {"Production", "产品估价单"},
    {"ProductRep", "制造通知单历史列表"},
    {"ProductRep", "BOM物料清单报表"},
    {"ProductRep", "制造通知单明细报表"},
    {"ProductRep", "外发加工单明细报表"},
    {"ProductRep", "返修单明细报表"},
    {"ProductRep", "生产报废单明细报表"},
    {"Qc", "不良代码列表"},
    {"Qc", "入库验收单"},
    {"Qc", "品质管理扫描"},
    {"Qc", "外来条码扫描"},
    {"Qc", "内外条码对应关系"},
    {"Qc", "出货检验"},
    {"Qc", "物料不良记录"},
    {"Qc", "客诉记录单"},
    {"Qc", "来料问题联络单"},
    {"QcReport", "物料不良记录报表"},
    {"MRP", "订单审核表"},
    {"MRP", "订单需求表"},
    {"MRP", "物料需求表"},
    {"MRP", "物料可用量"},
    {"Service", "活动"},
    {"Service", "服务呼叫"},
    {"Service", "服务跟踪卡"},
    {"Service", "服务合同"},
    {"Service", "知识库解决方案"},
    {"Service", "费用报销"},
    {"Service", "售后维修采集"},
    {"Service", "产品组件清单"},
    {"Service", "生产追溯查询"},
    {"ServiceRep", "服务清单列表"},
    {"ServiceRep", "我的服务呼叫"},
    {"ServiceRep", "我的未清服务呼叫"},
    {"ServiceRep", "我的到期服务呼叫"},
    {"HumanResources", "活动"},
    {"HumanResources", "员工主数据"},
    {"HumanResources", "公司组织结构"},
    {"HrReports", "员工清单"},
    {"HrReports", "合同状态"},
    {"HrReports", "考勤报表"},
    {"HrReports", "工资报表"},
};

// One entry per leaf text: text, right code ("" none), window, set-up.
const Entry entryTable[] = {
    {"选择公司", "Sap009", "", SetUp::ChangeCompany},
    {"汇率", "Sap004", "frmSCurrency", SetUp::ExchangeRates},
    {"公司明细", "Sap002", "frmSCompany", SetUp::None},
    {"部门资料", "Sap003", "frmSDepartment", SetUp::None},
    {"过帐期间", "Fap001", "frmFCostYMSet", SetUp::None},
    {"用户权限", "Sap001", "frmSUserRight", SetUp::None},
    {"修改密码", "", "FrmSUserPassword", SetUp::None},
    {"地区", "Aap001", "FrmATerritory", SetUp::None},
    {"运费", "Aap003", "frmAOexd", SetUp::None},
    {"订单类型", "Bap010", "frmBOrderType", SetUp::None},
    {"编辑科目表", "Aap031", "FrmAOact", SetUp::None},
    {"货币设置", "Sap004", "frmSCurrency", SetUp::None},
    {"项目设置", "Aap004", "frmAOprj", SetUp::None},
    {"税收设置", "Aap002", "frmAOvtg", SetUp::None},
    {"销售阶段", "Aap005", "frmAOost", SetUp::None},
    {"合作伙伴", "Aap007", "frmAOprt", SetUp::None},
    {"竞争对手", "Aap008", "frmAOcmt", SetUp::None},
    {"关系", "Aap006", "frmAOorl", SetUp::None},
    {"销售员设置", "Bap002", "frmBSaler", SetUp::None},
    {"产品估价单工资项目", "Bap004", "frmWageCost", SetUp::None},
    {"采购员设置", "Cap002", "frmCBuyer", SetUp::None},
    {"采购单启用单价设定", "Cap006", "frmCPriceSet", SetUp::None},
    {"客户组别", "Aap009", "frmAOcrgC", SetUp::None},
    {"供应商组别", "Aap010", "frmAOcrgS", SetUp::None},
    {"业务伙伴优先级", "Aap011", "frmAObpp", SetUp::None},
    {"付款条件", "Aap012", "frmAOctg", SetUp::None},
    {"银行设置", "Aap013", "frmAOdsc", SetUp::None},
    {"物料组别", "Eap001", "frmEBasicSet", SetUp::None},
    {"仓库设置", "Wap001", "frmWarePlace", SetUp::None},
    {"仓库库名设定", "Wap008", "frmWareName", SetUp::None},
    {"发料人设定", "Wap010", "frmWSendOuter", SetUp::None},
    {"仓库人员设定", "Wap002", "frmWWareEmp", SetUp::None},
    {"盘点周期", "Aap014", "frmAOcyc", SetUp::None},
    {"计量单位", "Sap005", "frmSUnit", SetUp::None},
    {"包装方式", "Sap006", "frmSPackageMode", SetUp::None},
    {"送货方式", "Sap007", "frmSSendMode", SetUp::None},
    {"领料人设定", "Map001", "frmMTaker", SetUp::None},
    {"工序工艺设置", "Aap019", "frmAMakeStep", SetUp::None},
    {"设备管理", "Aap024", "frmAEquipment", SetUp::None},
    {"验收员设定", "Qap001", "frmQCheck", SetUp::None},
    {"验收方式设定", "Qap004", "frmQTestMode", SetUp::None},
    {"合同模板", "Aap046", "FrmAoctt", SetUp::None},
    {"消息管理器", "Aap047", "FrmAMessage", SetUp::None},
    {"查询管理器", "Aap028", "FrmAReportEdit", SetUp::None},
    {"报表设计器", "Aap029", "FrmAReportDesc", SetUp::None},
    {"报表管理器", "Aap030", "FrmAReportManager", SetUp::None},
    {"消息警报设置", "Aap059", "FrmAOalr", SetUp::None},
    {"系统日志", "Sap008", "frmSLog", SetUp::None},
    {"数据备份", "Sap010", "frmSDataBackup", SetUp::None},
    {"数据恢复", "Sap011", "frmSDataRestore", SetUp::None},
    {"凭证模板", "Aap034", "FrmAOtrt", SetUp::None},
    {"费用报销", "Aap075", "FrmAojwo", SetUp::None},
    {"日记账凭证", "Aap033", "FrmAObtd", SetUp::None},
    {"凭证过帐", "Aap033", "FrmAotoGZ", SetUp::None},
    {"日记账分录", "Aap032", "FrmAOjdt", SetUp::None},
    {"反过帐(反结帐)", "Aap033", "FrmAotoFGZ", SetUp::None},
    {"汇兑损益", "Aap036", "FrmAOrtm", SetUp::None},
    {"期末结帐", "Aap035", "FrmAccpd", SetUp::None},
    {"报表设置", "Aap038", "FrmAReportModify", SetUp::None},
    {"日记账分录打印", "Aap037", "FrmQueryAllOjdt", SetUp::None},
    {"科目余额", "Aap032", "FrmActYE", SetUp::None},
    {"总分类账报表", "Aap032", "FrmActZFLZ", SetUp::None},
    {"明细分类账报表", "Aap032", "FrmActMxFLZ", SetUp::None},
    {"伙伴总分类账", "Aap032", "FrmActHBZFLZ", SetUp::None},
    {"伙伴明细分类账", "Aap032", "FrmActHBMXFLZ", SetUp::None},
    {"资产负债表", "Aap038", "FrmABalance", SetUp::None},
    {"利润表报表", "Aap039", "FrmAProfit", SetUp::None},
    {"活动", "Aap040", "FrmAOclg", SetUp::None},
    {"销售机会", "Aap041", "FrmAOopr", SetUp::None},
    {"销售机会报表", "Aap050", "FrmAcrmReport", SetUp::None},
    {"过期的预测报表", "Aap051", "FrmAcrmReport1", SetUp::None},
    {"我的未清机会", "Aap041", "FrmAcrmReport2", SetUp::None},
    {"我的已清机会", "Aap041", "FrmAcrmReport3", SetUp::None},
    {"文件管理", "Aap048", "FrmADocmanager", SetUp::None},
    {"活动预览", "Aap052", "FrmAActionReport2", SetUp::None},
    {"我的未清活动", "Aap040", "FrmAActionReport", SetUp::None},
    {"我的已清活动", "Aap040", "FrmAActionReport1", SetUp::None},
    {"我的知会", "Aap056", "FrmAActionReport3", SetUp::None},
    {"客户主数据", "Bap001", "frmBCustom", SetUp::None},
    {"产品估价单", "Bap004", "frmBCost", SetUp::None},
    {"样品管理", "Bap003", "frmBSample", SetUp::None},
    {"销售报价", "Bap005", "frmBPrice", SetUp::None},
    {"销售订单", "Bap006", "frmBOrder", SetUp::None},
    {"订单变更通知单", "Bap007", "frmBOrdChange", SetUp::None},
    {"销售交货", "Wap004", "frmWOut", SetUp::None},
    {"销售退货", "Wap005", "frmWOutBack", SetUp::None},
    {"应收发票", "Aap057", "frmAOinv", SetUp::None},
    {"销售拖欠订单", "Aap054", "FrmASOOpenReport", SetUp::None},
    {"销售订单统计", "Aap082", "frmAQuerySales6", SetUp::None},
    {"销售增长分析", "Aap083", "frmAQuerySales7", SetUp::None},
    {"销售流向分析", "Aap084", "frmAQuerySales8", SetUp::None},
    {"销售结构分析", "Aap085", "frmAQuerySales9", SetUp::None},
    {"交货毛利分析", "Aap086", "frmAQuerySales10", SetUp::None},
    {"毛利明细报表", "Aap078", "frmaquerysales11", SetUp::None},
    {"销售报价明细报表", "Bap005", "frmAQuerySales1", SetUp::None},
    {"销售订单明细报表", "Bap006", "frmAQuerySales2", SetUp::None},
    {"销售交货明细报表", "Wap004", "frmAQuerySales3", SetUp::None},
    {"销售退货明细报表", "Wap005", "frmAQuerySales4", SetUp::None},
    {"应收发票明细报表", "Aap057", "frmAQuerySales5", SetUp::None},
    {"供应商主数据", "Cap001", "frmCProvider", SetUp::None},
    {"采购报价", "Cap003", "frmCPrice", SetUp::None},
    {"非批号请购单", "Map007", "frmMReqBuy", SetUp::None},
    {"采购订单", "Cap007", "frmCPur", SetUp::None},
    {"采购变更通知单", "Cap008", "frmCChange", SetUp::None},
    {"采购收货", "Wap003", "frmWInStock", SetUp::None},
    {"采购退货", "Wap014", "frmWPurOut", SetUp::None},
    {"应付发票", "Aap058", "frmAOpch", SetUp::None},
    {"采购拖欠订单", "Aap080", "frmAQueryCaiGou6", SetUp::None},
    {"采购价格分析", "Aap081", "frmAQueryCaiGou7", SetUp::None},
    {"应采购未采购", "Cap010", "FrmQueryCShouldBuy", SetUp::None},
    {"摧料单", "Cap011", "FrmQueryCPurFollow", SetUp::None},
    {"供应商历史报价明细", "Cap005", "frmCProPrice", SetUp::None},
    {"物料历史报价明细", "Cap004", "frmCItemPrice", SetUp::None},
    {"采购报价明细报表", "Cap003", "frmAQueryCaiGou1", SetUp::None},
    {"采购订单明细报表", "Cap007", "frmAQueryCaiGou2", SetUp::None},
    {"采购收货明细报表", "Wap003", "frmAQueryCaiGou3", SetUp::None},
    {"采购退货明细报表", "Wap014", "frmAQueryCaiGou4", SetUp::None},
    {"应付发票明细报表", "Aap058", "frmAQueryCaiGou5", SetUp::None},
    {"客户满意度调查", "Bap009", "frmBCStudy", SetUp::None},
    {"供应商评估表", "Cap009", "frmCScore", SetUp::None},
    {"价格清单", "Aap015", "frmAOpln", SetUp::None},
    {"特殊价格", "Aap017", "frmAOspp", SetUp::None},
    {"系统价格", "Aap055", "FrmASystemPrice", SetUp::None},
    {"客户结帐日付款日设定表", "Fap002", "frmFCustSet", SetUp::None},
    {"客户预付款", "Fap004", "frmFCustPreMoney", SetUp::None},
    {"应收账款", "Fap006", "frmFShouldReceive", SetUp::None},
    {"应收账款明细报表", "Fap006", "frmAQueryBank1", SetUp::None},
    {"销售交货/退货明细报表", "Fap006", "frmAQuerybank2", SetUp::None},
    {"供应商结帐日付款日设定表", "Fap003", "frmFSuppSet", SetUp::None},
    {"供应商预付款", "Fap005", "frmFSuppPreMoney", SetUp::None},
    {"应付账款", "Fap007", "frmFShouldPay", SetUp::None},
    {"应付账款明细报表", "Fap007", "frmAQuerybank3", SetUp::None},
    {"采购收货/退货明细报表", "Fap007", "frmAQuerybank4", SetUp::None},
    {"外发入库/退货明细报表", "Fap007", "frmAQuerybank5", SetUp::None},
    {"物料主数据", "Eap002", "frmEItem", SetUp::None},
    {"BOM物料清单", "Eap003", "frmEBOM", SetUp::None},
    {"产品工艺工时", "Aap020", "frmAMGoodsStep", SetUp::None},
    {"制程设置", "Eap004", "frmEProject", SetUp::None},
    {"物料安全库存设置", "Wap013", "frmWSafe", SetUp::None},
    {"BOM物料清单报表", "Eap003", "FrmQueryEBom3", SetUp::None},
    {"送检入库单", "Wap019", "frmWItem", SetUp::None},
    {"仓库储位表", "Wrp011", "frmWPlaceSet", SetUp::None},
    {"序列号(批次)条码打印", "Aap060", "frmABarCode", SetUp::None},
    {"序列号(批次)管理", "Aap072", "frmAOibt", SetUp::None},
    {"序列号(批次)明细", "Aap073", "frmAIbt1", SetUp::None},
    {"业务伙伴对应物料", "Aap018", "frmAOscn", SetUp::None},
    {"其他入库", "Aap025", "frmAOIGN", SetUp::None},
    {"其他出库", "Aap026", "frmAOIGE", SetUp::None},
    {"成品入库单", "Wap003", "frmWInStock", SetUp::None},
    {"成品退库单", "Wap015", "frmWItemChkOut", SetUp::None},
    {"生产领料单", "Wap016", "frmWTake", SetUp::None},
    {"生产退料单", "Wap017", "frmWProdOut", SetUp::None},
    {"库存转储", "Aap027", "frmAOwtr", SetUp::None},
    {"库存盘点", "Wap011", "frmWCheck", SetUp::None},
    {"仓库报废单", "Wap018", "frmWScrap", SetUp::None},
    {"其他入库明细报表", "Aap025", "frmAQueryStock1", SetUp::None},
    {"其他出库明细报表", "Aap026", "frmAQueryStock2", SetUp::None},
    {"成品入库单明细报表", "Wap003", "frmAQueryStock3", SetUp::None},
    {"外发入库单明细报表", "Wap003", "frmAQueryStock10", SetUp::None},
    {"成品退库单明细报表", "Wap015", "frmAQueryStock4", SetUp::None},
    {"生产领料单明细报表", "Wap016", "frmAQueryStock5", SetUp::None},
    {"生产退料单明细报表", "Wap017", "frmAQueryStock6", SetUp::None},
    {"库存转储明细报表", "Aap027", "frmAQueryStock7", SetUp::None},
    {"库存盘点明细报表", "Wap011", "frmAQueryStock8", SetUp::None},
    {"仓库报废单明细报表", "Wap018", "frmAQueryStock9", SetUp::None},
    {"系统成本", "Aap077", "FrmASysStockPrice", SetUp::None},
    {"成本重估", "Aap076", "FrmAOmrv", SetUp::None},
    {"库存过帐清单", "Wap021", "FrmQueryStocks", SetUp::None},
    {"库存状态", "Wap020", "FrmQueryStock", SetUp::None},
    {"仓库报表中的库存", "Wap012", "frmWStockQty", SetUp::None},
    {"低于安全库存物料", "Wap009", "frmWItemLowWarn", SetUp::None},
    {"物料成本", "Fap008", "FrmQueryFItemCost", SetUp::None},
    {"仓库成本模块", "Fap009", "FrmQueryFWareCost", SetUp::None},
    {"库存呆滞料报表", "Aap087", "frmAQueryStock11", SetUp::None},
    {"物料入出库明细表", "Wap006", "FrmQueryWdetail", SetUp::None, shell::ReportKind},
    {"物料入出库总表", "Wap007", "FrmQueryWtotal", SetUp::None, shell::ReportKind},
    {"计划产能", "Aap021", "frmAMCapacity", SetUp::None},
    {"生产计划", "Aap022", "frmAMscheduling", SetUp::None},
    {"制造通知单", "Map002", "frmMMakePlan", SetUp::OpenNotices},
    {"外发加工单", "Bap008", "frmBOutMake", SetUp::None},
    {"生产单流转", "Aap023", "frmAMCirculation", SetUp::None},
    {"生产数据采集", "Aap065", "frmABCMOimport", SetUp::None},
    {"质检数据采集", "Aap066", "frmABCQcimport", SetUp::None},
    {"返修质检采集", "Aap069", "frmABCQcUpdate", SetUp::None},
    {"生产维修采集", "Aap067", "frmABCMrimport", SetUp::ProductionRepair},
    {"产品组件清单", "Aap070", "frmABcOitm", SetUp::None},
    {"生产追溯查询", "Aap068", "frmAMESMOQuery", SetUp::None},
    {"返修单", "Map006", "frmMRepair", SetUp::None},
    {"领料单", "Map003", "frmMTake", SetUp::None},
    {"退料单", "Map004", "frmMProdOut", SetUp::None},
    {"生产报废单", "Map005", "frmMScrap", SetUp::None},
    {"制造通知单历史列表", "Map002", "frmMMakePlan", SetUp::ClosedNotices},
    {"制造通知单明细报表", "Map002", "frmAQueryMake1", SetUp::None},
    {"外发加工单明细报表", "Bap008", "frmAQueryMake2", SetUp::None},
    {"返修单明细报表", "Map006", "frmAQueryMake3", SetUp::None},
    {"生产报废单明细报表", "Map005", "frmAQueryMake4", SetUp::None},
    {"不良代码列表", "Qap002", "frmQBadCode", SetUp::None},
    {"入库验收单", "Qap003", "frmQItemCheck", SetUp::None},
    {"品质管理扫描", "Aap062", "frmABCYsImport", SetUp::None},
    {"外来条码扫描", "Aap063", "frmABCYsWimport", SetUp::None},
    {"内外条码对应关系", "Aap064", "frmABClwimport", SetUp::None},
    {"出货检验", "Aap071", "FrmABCOQC", SetUp::None},
    {"物料不良记录", "Qap006", "frmQItemBadRec", SetUp::None},
    {"客诉记录单", "Qap005", "frmQCustAdvice", SetUp::None},
    {"来料问题联络单", "Qap007", "frmQProviderAdvice", SetUp::None},
    {"物料不良记录报表", "Qrp006", "FrmQueryQItemBadRec", SetUp::None, shell::ReportKind},
    {"订单审核表", "Pap001", "frmPOrderChk", SetUp::None},
    {"订单需求表", "Pap002", "frmPOrder", SetUp::None},
    {"物料需求表", "Pap003", "frmPMrp", SetUp::None},
    {"物料可用量", "Pap003", "FrmAMrp", SetUp::None},
    {"服务呼叫", "Aap045", "FrmAOscl", SetUp::None},
    {"服务跟踪卡", "Aap044", "FrmAOins", SetUp::None},
    {"服务合同", "Aap043", "FrmAoctr", SetUp::None},
    {"知识库解决方案", "Aap042", "FrmAOslt", SetUp::None},
    {"售后维修采集", "Aap067", "frmABCMrimport", SetUp::AfterSalesRepair},
    {"服务清单列表", "Aap053", "FrmAOsclReport", SetUp::None},
    {"我的服务呼叫", "Aap045", "FrmAOsclReport1", SetUp::None},
    {"我的未清服务呼叫", "Aap045", "FrmAOsclReport2", SetUp::None},
    {"我的到期服务呼叫", "Aap045", "FrmAOsclReport3", SetUp::None},
    {"员工主数据", "Aap049", "FrmAOhem", SetUp::None},
    {"公司组织结构", "Aap074", "FrmAOhemView", SetUp::None},
    {"员工清单", "Aap049", "FrmAohemReport", SetUp::None},
    {"合同状态", "Aap049", "FrmAohemReport1", SetUp::None},
    {"考勤报表", "Aap049", "FrmAohemReport2", SetUp::None},
    {"工资报表", "Aap049", "FrmAohemReport3", SetUp::None},
};

} // namespace

// Gives the top level of the tree. A section's key, not its code, is what groups and leaves name
// as their parent, so changing a key here means changing it in both other tables. The picture
// number can't be worked out from the position: Mod03 has 3, Mod04 has 21 and Mod05 goes on with
// 4.
std::span<const Section> sections()
{
    // The span takes its length from the array, so a new row needs no count changed elsewhere. It
    // is a view of static storage, valid for the whole run, and nothing is copied.
    return sectionTable;
}

// Gives the inner nodes of the tree. A parent stands above its children, so one pass from top to
// bottom finds each parent already there: Setup comes before General, and Incoming before
// IncomingRep. Moving a child above its parent breaks that. The parent may be a section key or an
// earlier group's key, and the section code is repeated on each row, at the deeper levels too.
std::span<const Group> groups()
{
    // Some keys differ by little and are still separate nodes: Financial is a section and
    // Financials a group under Setup, Service and Services are split the same way, and PriceList
    // hangs under BusinessPartners while PriceLists hangs under Inventory. A slip of one letter in
    // a parent key moves a node to another branch.
    return groupTable;
}

// Gives the clickable items. The parent key may name a group or a section directly: 汇率 hangs
// straight under Administration, and the section MRP has no group at all, only leaves. A leaf
// carries no code or window of its own; its text is the key for entryOf, so it must match the
// entry's text character for character, brackets included.
std::span<const Leaf> leaves()
{
    // A text may appear under several parents. 活动 stands under five sections, and all five leaves
    // lead to the one entry with Aap040 and FrmAOclg, so a change to that entry shows in every
    // place.
    return leafTable;
}

// Gives what each leaf text opens. Since the text is the key, two leaves that show the same window
// in different ways need different texts: 制造通知单 and 制造通知单历史列表 both name frmMMakePlan, the first
// with OpenNotices and the second with ClosedNotices. The order counts too, because moduleRows
// keeps the first entry of a repeated code and window.
std::span<const Entry> entries()
{
    // Rows that end at the set-up leave the last member at its default; three reports name
    // shell::ReportKind there instead. 选择公司 has an empty window name and only the set-up
    // ChangeCompany, so code that reads an entry has to allow for a missing window.
    return entryTable;
}

// Finds the entry behind a leaf's text by an exact match. The pointer refers to the static table,
// so the caller must not delete it and may keep it for as long as the program runs. A text without
// an entry gives null, which the caller has to test for.
const Entry *entryOf(const QString &text)
{
    // Built on the first call and kept afterwards. The language makes the initialization of a
    // local static run once even if several threads arrive together, and from then on the map is
    // only read.
    static const QHash<QString, const Entry *> byText = [] {
        QHash<QString, const Entry *> map;
        // The loop variable has to stay a reference. Its address is stored in the map, and with a
        // copy each stored pointer would refer to a variable that is gone after its turn of the
        // loop. If two entries shared a text, insert would replace the earlier pointer and the
        // later entry would win.
        for (const Entry &e : entryTable)
            map.insert(e.textString(), &e);
        return map;
    }();
    // For a missing key, value returns a default-made pointer, which is null, and adds nothing to
    // the map.
    return byText.value(text);
}

// Builds the list of windows that are subject to a right, one row for each pair of right code and
// window. Rows drawn from the entries come first, in table order, followed by windows that have no
// leaf of their own in the navigator. The list is made anew on each call and belongs to the
// caller. seedModuleTable and grantEveryRight both walk it, so a window added here is registered
// and granted together.
QList<ModuleRow> moduleRows()
{
    // A window that the linked documents of the sales activities open under a name of their
    // own is filed under that name, so the activity finds its window by the kind it shows.
    static const QHash<QString, QString> documentKindNames = {
        {QStringLiteral("frmWInStock"), QStringLiteral("采购收货/成品入库")},
    };
    QList<ModuleRow> rows;
    QSet<QString> seen;
    // Table order decides which name survives. 汇率 and 货币设置 both have Sap004 and frmSCurrency; 汇率
    // stands first, so the pair is filed under 汇率. Swapping the two entries would change the name
    // that seedModuleTable writes.
    for (const Entry &e : entryTable) {
        const QString code = e.rightCodeString();
        const QString window = e.windowString();
        // An entry without a right code, such as 修改密码, has nothing to grant and gets no row. The
        // pair is compared rather than the code alone, because one code may cover several windows:
        // 日记账凭证, 凭证过帐 and 反过帐(反结帐) share Aap033 but name three windows, so all three are kept.
        if (code.isEmpty() || seen.contains(code + u'/' + window))
            continue;
        seen << code + u'/' + window;
        // The window's own filing name is used where there is one, and the leaf text otherwise.
        // 采购收货 comes first with Wap003 and frmWInStock and is filed as 采购收货/成品入库; 成品入库单 has the
        // same pair further down and is skipped, so that single row stands for both leaves.
        rows.append({code, documentKindNames.value(window, e.textString()), window});
    }
    // From here on the rows are appended without a look at the set of seen pairs. A new row must
    // therefore not repeat a code and window that an entry or another fixed row already has, or
    // the list will hold the pair twice.
    rows.append({QStringLiteral("Aap079"), QStringLiteral("表格设置"), QStringLiteral("frmAEditGrid")});
    // Opened from the price lists, not from the navigator.
    rows.append({QStringLiteral("Aap016"), QStringLiteral("物料价格"), QStringLiteral("frmAitm1")});
    rows.append({QStringLiteral("Sap012"), QStringLiteral("数据修复"), QStringLiteral("MDIMain")});
    // Prints have right codes apart from those of the windows they belong to. The scrap slip's
    // window is Wap018 with frmWScrap, while its print is Wrp015 with FrmQueryWScrap, so a user
    // may be given one and not the other.
    rows.append({QStringLiteral("Wrp015"), QStringLiteral("仓库报废单打印"),
                 QStringLiteral("FrmQueryWScrap")});
    rows.append({QStringLiteral("Wrp017"), QStringLiteral("采购退料单打印"),
                 QStringLiteral("FrmQueryWPurOut")});
    rows.append({QStringLiteral("Wrp005"), QStringLiteral("入库单打印（依入库单号）"),
                 QStringLiteral("FrmQueryStock1")});
    rows.append({QStringLiteral("Wrp008"), QStringLiteral("出货单(依出货单号)"),
                 QStringLiteral("FrmQueryWout1")});
    rows.append({QStringLiteral("Wrp009"), QStringLiteral("出货单(依送货方式)"),
                 QStringLiteral("FrmQueryWout2")});
    rows.append({QStringLiteral("Wrp013"), QStringLiteral("成品退货单打印"),
                 QStringLiteral("FrmQueryWItemChkOut")});
    rows.append({QStringLiteral("Wrp014"), QStringLiteral("出货退货单打印"),
                 QStringLiteral("FrmQueryWoutback")});
    // Prints the stocktaking, stock table and shipping windows open by their right codes or
    // window names.
    rows.append({QStringLiteral("Wrp002"), QStringLiteral("物料盘点1"),
                 QStringLiteral("FrmQueryWCheck1")});
    rows.append({QStringLiteral("Wrp003"), QStringLiteral("物料盘点2"),
                 QStringLiteral("FrmQueryWCheck2")});
    rows.append({QStringLiteral("Wrp004"), QStringLiteral("仓库库存"),
                 QStringLiteral("FrmQueryWStockQty")});
    // The name is the same as that of the entry with Wap009 and frmWItemLowWarn. Names in this
    // list are not unique, and the code and window are what tell the two rows apart.
    rows.append({QStringLiteral("Wrp016"), QStringLiteral("低于安全库存物料"),
                 QStringLiteral("FrmQueryWItemLowWarn")});
    // This is the fifth of the six FrmQueryPorder windows, yet its code begins with Wrp. The other
    // five are listed below under Prp codes, so the code can't be worked out from the window's
    // name.
    rows.append({QStringLiteral("Wrp010"), QStringLiteral("出货明细(依批号)"),
                 QStringLiteral("FrmQueryPorder5")});
    // The order requirement window's other prints, opened by their window names.
    rows.append({QStringLiteral("Prp002"), QStringLiteral("销售报表"),
                 QStringLiteral("FrmQueryPorder1")});
    rows.append({QStringLiteral("Prp004"), QStringLiteral("销售员业绩表"),
                 QStringLiteral("FrmQueryPorder2")});
    rows.append({QStringLiteral("Prp005"), QStringLiteral("客户订单跟进"),
                 QStringLiteral("FrmQueryPorder3")});
    // The number at the end of the code and the one at the end of the window don't run in step:
    // Prp006 goes with FrmQueryPorder4 and Prp007 with FrmQueryPorder6. Copy both from the row
    // when one is needed.
    rows.append({QStringLiteral("Prp006"), QStringLiteral("订单类型报表"),
                 QStringLiteral("FrmQueryPorder4")});
    rows.append({QStringLiteral("Prp007"), QStringLiteral("订单出货明细（依客户）"),
                 QStringLiteral("FrmQueryPorder6")});
    // The Mrp codes belong to prints of windows whose codes begin with Map, for example Mrp003 for
    // the print of 领料单, whose window has Map003. They have nothing to do with the section keyed
    // MRP, whose entries carry Pap codes.
    rows.append({QStringLiteral("Mrp001"), QStringLiteral("制造通知单打印"),
                 QStringLiteral("FrmQueryMMakePlan")});
    rows.append({QStringLiteral("Mrp002"), QStringLiteral("生产指令单打印"),
                 QStringLiteral("FrmQueryMMakePlan2")});
    rows.append(
        {QStringLiteral("Mrp003"), QStringLiteral("领料单打印"), QStringLiteral("FrmQueryMTake")});
    rows.append({QStringLiteral("Mrp007"), QStringLiteral("生产/外发退料单打印"),
                 QStringLiteral("FrmQueryMProdOut")});
    // FrmQueryStock1 to FrmQueryStock3 are the receipt prints with Wrp005 to Wrp007. The entries
    // 库存状态 and 库存过帐清单 name FrmQueryStock and FrmQueryStocks, which are other windows under Wap020
    // and Wap021, so the ending of the name matters.
    rows.append({QStringLiteral("Wrp006"), QStringLiteral("入库单打印（依入库来由）"),
                 QStringLiteral("FrmQueryStock2")});
    rows.append({QStringLiteral("Wrp007"), QStringLiteral("入库单打印（依是否验收）"),
                 QStringLiteral("FrmQueryStock3")});
    rows.append({QStringLiteral("Wrp001"), QStringLiteral("库名储位对应关系"),
                 QStringLiteral("FrmQueryWarePlace")});
    rows.append({QStringLiteral("Wrp019"), QStringLiteral("待检明细表"),
                 QStringLiteral("FrmQueryWItem")});
    rows.append({QStringLiteral("Mrp004"), QStringLiteral("生产报废单打印"),
                 QStringLiteral("FrmQueryMScrap")});
    rows.append({QStringLiteral("Mrp005"), QStringLiteral("返修单打印"),
                 QStringLiteral("FrmQueryMRepair")});
    rows.append({QStringLiteral("Mrp006"), QStringLiteral("非批号请购单打印"),
                 QStringLiteral("FrmQueryMReqBuy")});
    // The print is called 系统日记, as is its template, whereas the leaf that opens frmSLog reads
    // 系统日志. The texts differ in the last character, so a search for one does not find the other.
    rows.append({QStringLiteral("Srp001"), QStringLiteral("系统日记"), QStringLiteral("FrmQuerySlog")});
    // Only the first two BOM prints are added here. FrmQueryEBom3 has a leaf, BOM物料清单报表, and so
    // comes in through the entries under Eap003, the code of the BOM window itself.
    rows.append({QStringLiteral("Erp001"), QStringLiteral("产品BOM表"), QStringLiteral("FrmQueryEBom1")});
    rows.append({QStringLiteral("Erp002"), QStringLiteral("反查BOM表"), QStringLiteral("FrmQueryEBom2")});
    rows.append({QStringLiteral("Erp003"), QStringLiteral("BOM工单打印"),
                 QStringLiteral("FrmQueryEProject")});
    rows.append({QStringLiteral("Brp001"), QStringLiteral("客户资料（依编号）"),
                 QStringLiteral("FrmQueryBCustom1")});
    rows.append({QStringLiteral("Brp002"), QStringLiteral("客户资料（依地区）"),
                 QStringLiteral("FrmQueryBCustom2")});
    rows.append({QStringLiteral("Brp003"), QStringLiteral("样品/模具制作通知单"),
                 QStringLiteral("FrmQueryBSample1")});
    rows.append({QStringLiteral("Brp004"), QStringLiteral("样品记录表"),
                 QStringLiteral("FrmQueryBSample2")});
    rows.append({QStringLiteral("Brp013"), QStringLiteral("外发加工单"),
                 QStringLiteral("FrmQueryBOutMake")});
    rows.append({QStringLiteral("Brp014"), QStringLiteral("客户满意度（依单号）"),
                 QStringLiteral("FrmQueryBCstudy1")});
    rows.append({QStringLiteral("Brp015"), QStringLiteral("客户满意度（空白）"),
                 QStringLiteral("FrmQueryBCstudy2")});
    // The rows are not sorted by code: Brp013 to Brp015 stand above Brp005. Nothing in this
    // function depends on the order of the fixed rows, so a new one may go beside those it belongs
    // with.
    rows.append({QStringLiteral("Brp005"), QStringLiteral("销售订单（依单号）"),
                 QStringLiteral("FrmQueryBOrder1")});
    rows.append({QStringLiteral("Brp006"), QStringLiteral("销售订单（依其它）"),
                 QStringLiteral("FrmQueryBOrder2")});
    rows.append({QStringLiteral("Brp007"), QStringLiteral("报价单（依单号）"),
                 QStringLiteral("FrmQueryBPrice1")});
    rows.append({QStringLiteral("Brp008"), QStringLiteral("报价单（依其它）"),
                 QStringLiteral("FrmQueryBPrice2")});
    rows.append({QStringLiteral("Brp011"), QStringLiteral("产品估价单（依单号）"),
                 QStringLiteral("FrmQueryBCost1")});
    rows.append({QStringLiteral("Brp012"), QStringLiteral("产品估价单（依其它）"),
                 QStringLiteral("FrmQueryBCost2")});
    rows.append({QStringLiteral("Brp009"), QStringLiteral("订单变更通知单（依单号）"),
                 QStringLiteral("FrmQueryBOrdChange1")});
    rows.append({QStringLiteral("Brp010"), QStringLiteral("订单变更通知单（依其它）"),
                 QStringLiteral("FrmQueryBOrdChange2")});
    rows.append({QStringLiteral("Crp001"), QStringLiteral("供应商资料打印"),
                 QStringLiteral("FrmQueryCProvider")});
    rows.append({QStringLiteral("Crp002"), QStringLiteral("供应商报价打印"),
                 QStringLiteral("FrmQueryCPrice")});
    rows.append({QStringLiteral("Crp003"), QStringLiteral("物料历史报价打印"),
                 QStringLiteral("FrmQueryCItemPrice")});
    rows.append({QStringLiteral("Crp004"), QStringLiteral("供应商历史报价打印"),
                 QStringLiteral("FrmQueryCProPrice")});
    rows.append({QStringLiteral("Crp005"), QStringLiteral("采购变更通知单打印"),
                 QStringLiteral("FrmQueryCChange")});
    // The purchase order's two prints, opened from its print panel by their window names.
    rows.append({QStringLiteral("Crp006"), QStringLiteral("采购订单"),
                 QStringLiteral("FrmQueryCPur")});
    rows.append({QStringLiteral("Crp007"), QStringLiteral("采购来料跟进"),
                 QStringLiteral("FrmQueryCPur2")});
    rows.append({QStringLiteral("Crp008"), QStringLiteral("供应商评估表打印"),
                 QStringLiteral("FrmQueryCScore")});
    rows.append({QStringLiteral("Prp001"), QStringLiteral("订单审核表打印"),
                 QStringLiteral("FrmQueryPorderchk")});
    rows.append({QStringLiteral("Prp003"), QStringLiteral("物料需求计划打印"),
                 QStringLiteral("FrmQueryPMrp")});
    rows.append({QStringLiteral("Frp001"), QStringLiteral("客户预收款"),
                 QStringLiteral("FrmQueryFCustPreMoney")});
    rows.append({QStringLiteral("Frp003"), QStringLiteral("客户对帐单"),
                 QStringLiteral("FrmQueryFShouldReceive1")});
    rows.append({QStringLiteral("Frp004"), QStringLiteral("应收审核状况表"),
                 QStringLiteral("FrmQueryFShouldReceive2")});
    // The payables' reports, opened from the supplier statement and prepayment windows by
    // their window names, under the codes beside their receivable twins.
    rows.append({QStringLiteral("Frp002"), QStringLiteral("供应商预付款"),
                 QStringLiteral("FrmQueryFSuppPreMoney")});
    rows.append({QStringLiteral("Frp005"), QStringLiteral("厂商对帐单"),
                 QStringLiteral("FrmQueryFShouldPay1")});
    rows.append({QStringLiteral("Frp006"), QStringLiteral("应付审核状况表"),
                 QStringLiteral("FrmQueryFShouldPay2")});
    // Qrp001 to Qrp005 are added by hand, but Qrp006 is missing on purpose of the list's rule:
    // 物料不良记录报表 is a leaf, and its row has already come from the entries.
    rows.append({QStringLiteral("Qrp001"), QStringLiteral("检验记录表"),
                 QStringLiteral("FrmQueryQitem1")});
    rows.append({QStringLiteral("Qrp002"), QStringLiteral("检验单（依检验员）"),
                 QStringLiteral("FrmQueryQitem2")});
    rows.append({QStringLiteral("Qrp003"), QStringLiteral("验收单（依物料编号）"),
                 QStringLiteral("FrmQueryQitem3")});
    rows.append({QStringLiteral("Qrp004"), QStringLiteral("验收单（依不良代码）"),
                 QStringLiteral("FrmQueryQitem4")});
    rows.append({QStringLiteral("Qrp005"), QStringLiteral("客诉记录单打印"),
                 QStringLiteral("FrmQueryQCustAdvice")});
    // Opened from other windows: a segment's values from the label categories, a country's
    // provinces and a province's cities from the territories, a partner's special prices from
    // the special prices.
    rows.append({QStringLiteral("Aap061"), QStringLiteral("规则列表"), QStringLiteral("frmABCList")});
    // This row and the next share Aap001 with the entry 地区, so one right covers the territory,
    // province and city windows. The list then holds three rows with the same code, which code
    // that walks it by right code has to expect.
    rows.append({QStringLiteral("Aap001"), QStringLiteral("省"), QStringLiteral("FrmATprovince")});
    rows.append({QStringLiteral("Aap001"), QStringLiteral("城市"), QStringLiteral("FrmATcity")});
    // Shares Aap017 with the entry 特殊价格. The windows frmAOspp and frmAOspp1 differ only in the
    // final digit, which is enough to make this a pair of its own.
    rows.append(
        {QStringLiteral("Aap017"), QStringLiteral("特殊价格清单"), QStringLiteral("frmAOspp1")});
    return rows;
}

// Brings the module table in line with moduleRows and may be run again on a filled table. A row
// that meets an existing unique key has only its name refreshed, and its code and window stay as
// stored. Nothing is deleted: a window dropped from the list keeps its old row in the database.
void seedModuleTable(qe::db::Connection &db)
{
    // The three values are bound by position, so their order must follow the column list: code,
    // name, window. On a clash, values(F_ModuleName) stands for the name this insert tried to
    // write, which is how a renamed leaf reaches a database filled earlier.
    for (const ModuleRow &row : moduleRows())
        db.exec({QStringLiteral("insert into T_SModule (F_ModuleID, F_ModuleName, F_Forms) "
                                "values (?, ?, ?) on duplicate key update "
                                "F_ModuleName = values(F_ModuleName)"),
                 {row.rightCode, row.name, row.window}});
}

namespace {

// The paths are relative to the reports folder and keep the exact letter case of the files, two of
// which end in .DNR; on a case-sensitive file system that matters. The digit in a file name does
// not follow the window's: 订单出货明细（依客户） is RptPorder4.dnr here, while its window in moduleRows is
// FrmQueryPorder6.
const PrintTemplate printTemplateTable[] = {
    {"采购退料单", "Warehouse/WPurOut/RptWPurOut.dnr"},
    {"仓库报废单", "Warehouse/WScrap/RptWScrap.dnr"},
    {"出货单", "Warehouse/WOut/RptWout1.dnr"},
    {"出货单（依送货方式）", "Warehouse/WOut/RptWout2.DNR"},
    {"出货退货单", "Warehouse/WOutBack/RptWoutback.dnr"},
    {"成品退货单", "Warehouse/WItemChkOut/RptWItemChkOut.dnr"},
    {"非批号请购单", "Make/MReqBuy/RptMReqBuy.dnr"},
    {"生产报废单", "Make/MScrap/RptMScrap.dnr"},
    {"返修单", "Make/MRepair/RptMRepair.dnr"},
    {"制造通知单", "Make/MMakePlan/RptMMakePlan.dnr"},
    {"生产指令单", "Make/MMakePlan/RptMMakePlan2.dnr"},
    {"领料单", "Make/MTake/RptMTake.dnr"},
    {"生产/外发退料单", "Make/MProdOut/RptMProdOut.dnr"},
    {"系统日记", "System/SLog/RptSlog.dnr"},
    {"日记账分录", "Finance/Fojdt/RptFOjdt.dnr"},
    {"销售报表", "Public/POrder/RptPorder1.dnr"},
    {"销售员业绩表", "Public/POrder/RptPorder2.DNR"},
    {"客户订单跟进", "Public/POrder/RptPorder3.dnr"},
    {"订单出货明细（依客户）", "Public/POrder/RptPorder4.dnr"},
    {"订单出货明细（依批号）", "Public/POrder/RptPorder5.dnr"},
    {"订单类型(批号)", "Public/POrder/RptPorder6.dnr"},
    {"产品BOM表", "Engineer/EBOM/RptEBom1.dnr"},
    {"反查BOM表", "Engineer/EBOM/RptEBom2.dnr"},
    {"BOM工单", "Engineer/EProject/RptEProject.dnr"},
    {"销售订单", "Business/BOrder/RptBOrder1.dnr"},
    {"销售订单明细", "Business/BOrder/RptBOrder2.dnr"},
    {"订单变更通知单", "Business/BOrdChange/RptBOrdChange1.dnr"},
    {"报价单", "Business/BPrice/RptBPrice1.dnr"},
    {"产品估价单", "Business/BCost/RptBCost1.dnr"},
    {"外发加工单", "Business/BOutMake/RptBOutMake.dnr"},
    {"客户资料", "Business/BCustom/RptBCustom1.dnr"},
    {"样品/模具制作通知单", "Business/BSample/RptBSample1.dnr"},
    {"客户满意度（空白）", "Business/BCStudy/RptBCStudy2.dnr"},
};

// The SQL reports the program ships, filed in the report tree beside the templates; a
// report a user has changed since is left as it is.
const struct {
    // The name shown in the report tree, held as UTF-8 and converted when the row is written. A
    // renamed report is a different name to the database, and the seeding does not remove a row
    // stored under the old one.
    const char *name;
    // The text is stored as it stands, with the marks [%客户编号] and [?USERID] still unfilled, since
    // seeding runs none of these queries. The first mark is written bare and the second inside
    // quotes, so an edit has to keep the form that suits whatever fills it in. The left joins keep
    // a stock or order row even when its item, place or customer is not found; the joined names
    // are then null.
    const char *sql;
} sqlReportTable[] = {
    {"库存数量一览",
     "select s.F_ItemNo as 物料编码, e.F_ItemName as 物料名称, e.F_ItemDesc as 规格, "
     "s.F_PlaceID as 储位, p.F_PlaceName as 储位名称, s.F_StockQty as 即时库存 "
     "from T_WStockQtyi s left join T_EItem e on e.F_ItemNo = s.F_ItemNo "
     "left join T_WPlace p on p.F_PlaceID = s.F_PlaceID order by s.F_ItemNo, s.F_PlaceID"},
    {"客户订单查询",
     "select h.F_OrderNo as 订单单号, h.F_OrderDate as 接单日期, h.F_CustNo as 客户编号, "
     "c.F_CustName as 客户简称, h.F_COrderNo as 客户订单号 from T_BOrderh h "
     "left join T_BCustom c on c.F_CustNo = h.F_CustNo where h.F_CustNo = [%客户编号] "
     "order by h.F_OrderNo desc"},
    {"我的使用日记",
     "select F_ModuleID as 功能代号, F_IPAddress as IP地址, F_StartTime as 开始时间, "
     "F_EndTime as 结束时间 from T_SLog where F_UserID = '[?USERID]' "
     "order by F_StartTime desc"},
};

} // namespace

// Gives the template list as a view of static storage, with paths still relative. seedPrintTree
// puts the folder in front. The names are the tree's own and need not equal those in moduleRows:
// the template 领料单 has its window filed as 领料单打印.
std::span<const PrintTemplate> printTemplates()
{
    return printTemplateTable;
}

// Fills the report tree from two tables under two rules. Templates are overwritten, so type and
// path follow the program and the folder given here; SQL reports are only added where they are
// missing. Running it again with another folder thus moves the template paths and leaves the
// stored queries alone.
void seedPrintTree(qe::db::Connection &db, const QString &reportsFolder)
{
    // Both kinds of report are filed under this one title as their type, which is what puts the
    // queries beside the templates in the tree.
    const QString title = QString::fromUtf8(programFormsTitle);
    // The folder must come without a slash at its end, as one is added here: D:/reports and
    // Make/MTake/RptMTake.dnr give D:/reports/Make/MTake/RptMTake.dnr. Names are read as UTF-8 but
    // files as Latin-1, which holds because the paths are plain ASCII; a path with Chinese
    // characters would come out garbled.
    for (const PrintTemplate &t : printTemplates())
        db.exec({QStringLiteral("insert into T_PrintReport (f_name, f_type, f_FileDis) "
                                "values (?, ?, ?) on duplicate key update "
                                "f_type = values(f_type), f_FileDis = values(f_FileDis)"),
                 {QString::fromUtf8(t.name), title,
                  reportsFolder + QLatin1Char('/') + QString::fromLatin1(t.file)}});
    // With insert ignore, a row that meets an existing unique key is passed over without an error.
    // Correcting a query in the table above therefore reaches only databases that don't hold that
    // report yet, whether or not a user has touched the stored one.
    for (const auto &report : sqlReportTable)
        db.exec({QStringLiteral("insert ignore into t_sqlreport (f_Name, f_Type, f_SqlText) "
                                "values (?, ?, ?)"),
                 {QString::fromUtf8(report.name), title, QString::fromUtf8(report.sql)}});
}

// Gives one user every right in the module list with all nine flags set to 1. A right the table
// already holds for the user, by its unique key, is left alone, so flags that were set lower
// earlier are not raised by this call. Windows without a right code, such as 修改密码, are not in the
// list and get no row.
void grantEveryRight(qe::db::Connection &db, const QString &userId)
{
    // The list can bring the same code several times, as with Aap049, which five personnel windows
    // share; insert ignore lets the repeats pass where the key already holds the pair. The
    // statement names no columns, so its eleven values must match the table's columns in number
    // and order, and a column added to T_SRight has to be added here too.
    for (const ModuleRow &row : moduleRows())
        db.exec({QStringLiteral("insert ignore into T_SRight values "
                                "(?, ?, 1, 1, 1, 1, 1, 1, 1, 1, 1)"),
                 {userId, row.rightCode}});
}

// Tells whether the tree should check a right for a leaf. The answer is true for every text
// outside the short list, including one that has no entry, so a new leaf is gated unless it is
// added here.
bool gatedInTree(const QString &text)
{
    // 修改密码 has no right code to check. The other five do have one in the entries, Aap032, shared
    // with 日记账分录, whose own leaf stays gated. The texts are compared exactly, so renaming one of
    // these leaves without changing it here turns the check on for it.
    static const QStringList untested = {
        QStringLiteral("修改密码"),     QStringLiteral("科目余额"),
        QStringLiteral("总分类账报表"), QStringLiteral("明细分类账报表"),
        QStringLiteral("伙伴总分类账"), QStringLiteral("伙伴明细分类账")};
    return !untested.contains(text);
}

} // namespace navigator
