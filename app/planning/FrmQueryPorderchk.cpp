#include "FrmQueryPorderchk.h"

namespace planapp {

namespace {

// An answer as the sheet marks it: the first option, "否", or nothing for no answer.
QString answerMark(const QString &column, const QString &alias)
{
    return QStringLiteral("CASE %1 WHEN 1 THEN ' ■ 是  □ 否 ' WHEN 0 THEN ' □ 是  ■ 否 ' END AS %2")
        .arg(column, alias);
}

// One row per review whose product is in the item master, with the company's names and the
// marked answers and way.
QString reviewRows()
{
    QStringList answers;
    for (const auto &[column, alias] : {std::pair{"D.F_BStradCon", "A"},
                                        {"D.F_EGAdmit", "B"},
                                        {"D.F_EGModel", "C"},
                                        {"D.F_PUprovider", "F"},
                                        {"D.F_QCStd", "G"},
                                        {"D.F_MKDate", "H"}})
        answers << answerMark(QLatin1StringView(column), QLatin1StringView(alias));
    return QStringLiteral("SELECT D.*, E.F_ItemName, E.F_ItemDesc, E.F_Timber, E.F_DeForm, "
                          "D.F_WIFill, D.F_WPStock, Ltd.*, ") +
           answers.join(QStringLiteral(", ")) + QStringLiteral(R"(,
    CASE D.F_Way WHEN '自制加工' THEN '■ 自制加工' WHEN '外发加工' THEN '■ 外发加工'
      WHEN '直接采购' THEN '■ 直接采购' WHEN '取消订单' THEN '■ 取消' END AS I
  FROM T_POrderChk D
  JOIN T_EItem E ON D.F_ItemNo = E.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)");
}

// The plans whose batch has its requirement row for the same product, a sales order line and
// its order, and a product in the item master; each with its lines, what is bought for the
// batch and what is in stock, one row per line (one with empty line columns when none).
const char *const planRows = R"(SELECT DISTINCT BT.*, TI.F_ItemNo AS F_ItemNoi, TI.F_Dosage,
    TI.F_Waste, TI.F_RequestQty, EI.F_ItemName AS F_ItemNamei, EI.F_ItemDesc AS F_ItemDesci,
    EI.F_Unit AS F_Uniti,
    (select sum(c.F_PurQty) from t_cpuri c where c.F_ProdNo = TI.F_ProdNo
        and c.F_ItemNo = TI.F_ItemNo and c.F_Status <> 3) AS cgsumi,
    (select sum(w.F_StockQty) from t_wstockqtyi w where w.F_ItemNo = TI.F_ItemNo) AS kcsumi
  FROM (SELECT DISTINCT PH.F_ProdNo, PH.F_ItemNo, PH.F_OrderQty, PH.F_NeedQty, PH.F_PlanPurQty,
          PR.F_DeliverDate, PR.F_CustNo, PR.F_CorderNO, EM.F_ItemName, EM.F_ItemDesc,
          EM.F_Unit, EM.F_CItemNo, BH.F_OrderDate,
          (select sum(c.F_PurQty) from t_cpuri c where c.F_ProdNo = PH.F_ProdNo
              and c.F_ItemNo = PH.F_ItemNo and c.F_Status <> 3) AS cgsum,
          (select sum(w.F_StockQty) from t_wstockqtyi w where w.F_ItemNo = PH.F_ItemNo) AS kcsum,
          Ltd.CA, Ltd.CB
        FROM t_pmrph PH
        JOIN t_porder PR ON PR.F_ProdNo = PH.F_ProdNo AND PR.F_ItemNo = PH.F_ItemNo
        JOIN t_borderi BI ON BI.F_ProdNo = PH.F_ProdNo
        JOIN t_borderh BH ON BH.F_OrderNo = BI.F_OrderNo
        JOIN t_eitem EM ON EM.F_ItemNo = PH.F_ItemNo
        LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE) BT
  LEFT JOIN t_pmrpi TI ON TI.F_ProdNo = BT.F_ProdNo
  LEFT JOIN t_eitem EI ON EI.F_ItemNo = TI.F_ItemNo)";

} // namespace

FrmQueryPorderchk::FrmQueryPorderchk(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryPorderchk"),
                            .caption = QStringLiteral("订单审核表"),
                            .rangeLabel = QStringLiteral("客户编号"),
                            .templatePath = QStringLiteral(R"(\Public\POrderChk\RptPorderchk.dnr)"),
                            .query = reviewRows(),
                            .numberColumn = QStringLiteral("D.F_CustNo"),
                            .order = QStringLiteral("D.F_ProdNo"),
                            .shownDocumentWindow = QStringLiteral("frmPOrderChk")},
                           parent)
{
}

FrmQueryPMrp::FrmQueryPMrp(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryPMrp"),
                            .caption = QStringLiteral("物料需求计划"),
                            .rangeLabel = QStringLiteral("订单批号"),
                            .templatePath = QStringLiteral(R"(\Public\PMrp\RptPMrp.dnr)"),
                            .query = QString::fromUtf8(planRows),
                            .numberColumn = QStringLiteral("BT.F_ProdNo"),
                            .order = QStringLiteral("BT.F_ProdNo, TI.F_ItemNo"),
                            .previewMode = 2,
                            .shownDocumentWindow = QStringLiteral("frmPMrp")},
                           parent)
{
}

} // namespace planapp
