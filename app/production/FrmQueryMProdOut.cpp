#include "FrmQueryMProdOut.h"

namespace prodapp {

namespace {

// One row per distinct line of each return note (one with empty line columns for a note
// without), with its department (production) or outsourcer; a note whose code names neither a
// department nor a supplier is left out.
const char *const returnRows = R"(SELECT DISTINCT WH.F_RetNo, WH.F_RetDate,
    if(WH.F_Sort = 1, '生产退料单', '外发退料单') F_TM, WH.F_Remark, WH.F_RetMan,
    WI.F_ProdNo, WI.F_ItemNo, WI.F_RetQty, WI.F_RetBadQty, WI.F_Remark F_Remarki,
    EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit, Ltd.*,
    if(WH.F_Sort = 1, concat('退料部门：', ST.F_DepartmentID, '      ', ST.F_DepartmentName),
       concat('退料厂商：', CR.F_ProviderNo, '        ', CR.F_FullName)) F_XY
  FROM T_WProdOuth WH
  LEFT JOIN T_WProdOuti WI ON WH.F_RetNo = WI.F_RetNo
  LEFT JOIN T_EItem EM ON WI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN T_SDepartment ST ON WH.F_DepartNo = ST.F_DepartmentID
  LEFT JOIN T_CProvider CR ON WH.F_DepartNo = CR.F_ProviderNo
  JOIN (SELECT F_DepartmentID Code FROM T_SDepartment
        UNION SELECT F_ProviderNo FROM T_CProvider) Known ON WH.F_DepartNo = Known.Code
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryMProdOut::FrmQueryMProdOut(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryMProdOut"),
                            .caption = QStringLiteral("生产/外发退料单"),
                            .rangeLabel = QStringLiteral("退料单号"),
                            .templatePath = QStringLiteral(R"(\Make\MProdOut\RptMProdOut.dnr)"),
                            .query = QString::fromUtf8(returnRows),
                            .numberColumn = QStringLiteral("WH.F_RetNo"),
                            .order = QStringLiteral("WH.F_RetNo, WI.F_ItemNo"),
                            .checkedByOpener = true,
                            .shownDocumentWindow = QStringLiteral("frmMProdOut"),
                            // Each Print of a return note window writes its note into both
                            // fields, also while this window is open.
                            .retakesShownDocument = true},
                           parent)
{
}

} // namespace prodapp
