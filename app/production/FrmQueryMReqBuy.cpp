#include "FrmQueryMReqBuy.h"

namespace prodapp {

namespace {

// One row per line of each requisition: the header with its department and its user, the
// line, its item and the company's names. A requisition without lines, a line whose item is
// gone and a department or user that is gone still give their rows, empty where they miss.
const char *const requisitionRows = R"(SELECT MH.F_ReqNo, MH.F_ReqDate, MH.F_ReqNote,
    MI.F_ItemNo, MI.F_ReqQty, MI.F_Remark, MI.F_DeliverDate,
    EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit,
    concat(ST.F_DepartmentID, '      ', ST.F_DepartmentName) F_bmName,
    concat(SR.F_UserID, '      ', SR.F_UserName) F_userName, Ltd.*
  FROM t_mreqbuyh MH
  LEFT JOIN t_mreqbuyi MI ON MH.F_ReqNo = MI.F_ReqNo
  LEFT JOIN T_EItem EM ON MI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN T_SDepartment ST ON MH.F_DepartmentId = ST.F_DepartmentID
  LEFT JOIN T_SUser SR ON MH.F_UserID = SR.F_UserID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryMReqBuy::FrmQueryMReqBuy(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryMReqBuy"),
                            .caption = QStringLiteral("非批号请购单"),
                            .runRight = QStringLiteral("Mrp006"),
                            .rangeLabel = QStringLiteral("请购单号"),
                            .templatePath = QStringLiteral(R"(\Make\MReqBuy\RptMReqBuy.dnr)"),
                            .query = QString::fromUtf8(requisitionRows),
                            .numberColumn = QStringLiteral("MH.F_ReqNo"),
                            .order = QStringLiteral("MH.F_ReqNo, MI.F_ItemNo"),
                            .shownDocumentWindow = QStringLiteral("frmMReqBuy")},
                           parent)
{
}

} // namespace prodapp
