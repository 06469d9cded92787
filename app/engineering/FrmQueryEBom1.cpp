#include "FrmQueryEBom1.h"

namespace engapp {

namespace {

// One row per bill-of-materials line with its component, the product's heading texts and the
// company's names; a line whose component or product is gone from the item master is left out.
const char *const billRows = R"(SELECT concat('产品编号：', BM.F_GoodsNo) AS F_GoodsNo,
    BM.F_PartNo AS F_ItemNo, PI.F_ItemName, PI.F_ItemDesc, PI.F_Unit, BM.F_Dosage, BM.F_Waste,
    BM.F_Remark, concat('版次：', GI.F_VerNo) AS D, concat('品名：', GI.F_ItemName) AS B,
    concat('客户料号：', GI.F_CItemNo) AS C, concat('规格：', GI.F_ItemDesc) AS A, Ltd.CA, Ltd.CB
  FROM T_EBom BM
  JOIN T_EItem PI ON BM.F_PartNo = PI.F_ItemNo
  JOIN T_EItem GI ON BM.F_GoodsNo = GI.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryEBom1::FrmQueryEBom1(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryEBom1"),
                            .caption = QStringLiteral("产品BOM表"),
                            .rangeLabel = QStringLiteral("产品编号"),
                            .templatePath = QStringLiteral(R"(\Engineer\EBOM\RptEBom1.dnr)"),
                            .query = QString::fromUtf8(billRows),
                            .numberColumn = QStringLiteral("BM.F_GoodsNo"),
                            .order = QStringLiteral("BM.F_GoodsNo, BM.F_PartNo")},
                           parent)
{
}

} // namespace engapp
