#include "FrmQueryMTake.h"

namespace prodapp {

namespace {

// One row per line of each take note (one with empty line columns for a note without), with
// the department of an own-production note or the outsourcer of another; a note whose code
// names neither a department nor a supplier is left out.
const char *const takeRows = R"(SELECT DISTINCT WH.F_TakeNo, WH.F_TakeDate, WH.F_ProdNo,
    WH.F_Receiver, WH.F_Remark, WI.F_Issuer, WI.F_ItemNo, WI.F_NeedQty, WI.F_AskQty,
    WI.F_AllowQty, concat(EM.F_ItemName, '/', EM.F_ItemDesc) F_ItemNameDesc, EM.F_Unit,
    if(WH.F_Source = 1, concat('领料部门：', ST.F_DepartmentID, '    ', ST.F_DepartmentName),
       concat('外发厂商：', CR.F_ProviderNo, '    ', CR.F_FullName)) F_XY,
    PR.F_ItemNoz, PR.F_itemNamez, Ltd.*
  FROM T_WTakeh WH
  LEFT JOIN T_WTakei WI ON WH.F_TakeNo = WI.F_TakeNo
  LEFT JOIN T_EItem EM ON WI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN (SELECT PO.F_ProdNo, PO.F_ItemNo F_ItemNoz, EI.F_ItemName F_itemNamez
             FROM T_POrder PO LEFT JOIN T_EItem EI ON PO.F_ItemNo = EI.F_ItemNo) PR
    ON WH.F_ProdNo = PR.F_ProdNo
  LEFT JOIN T_SDepartment ST ON WH.F_DepartNo = ST.F_DepartmentID
  LEFT JOIN T_CProvider CR ON WH.F_DepartNo = CR.F_ProviderNo
  JOIN (SELECT F_DepartmentID Code FROM T_SDepartment
        UNION SELECT F_ProviderNo FROM T_CProvider) Known ON WH.F_DepartNo = Known.Code
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryMTake::FrmQueryMTake(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryMTake"),
                            .caption = QStringLiteral("领料单"),
                            .rangeLabel = QStringLiteral("领料单号"),
                            .templatePath = QStringLiteral(R"(\Make\MTake\RptMTake.dnr)"),
                            .query = QString::fromUtf8(takeRows),
                            .numberColumn = QStringLiteral("WH.F_TakeNo"),
                            .order = QStringLiteral("WH.F_TakeNo, WI.F_No"),
                            .checkedByOpener = true,
                            .shownDocumentWindow = QStringLiteral("frmMTake")},
                           parent)
{
}

} // namespace prodapp
