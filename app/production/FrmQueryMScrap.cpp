#include "FrmQueryMScrap.h"

namespace prodapp {

namespace {

// One row per line of each note: the header with its department, the line (its remark beside
// the header's), its item and the company's names. A note without lines, a line whose item is
// gone and a department that is gone still give their rows, empty where they miss.
const char *const scrapRows = R"(SELECT MH.F_ScrapNo, MH.F_ScrapDate, MH.F_Remark,
    MI.F_ItemNo, MI.F_ScrapQty, MI.F_Remark F_Remarki,
    EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit,
    concat(ST.F_DepartmentID, '    ', ST.F_DepartmentName) F_DepartName, Ltd.*
  FROM t_mscraph MH
  LEFT JOIN t_mscrapi MI ON MH.F_ScrapNo = MI.F_ScrapNo
  LEFT JOIN T_EItem EM ON MI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN T_SDepartment ST ON MH.F_DepartmentId = ST.F_DepartmentID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

// The scrap note window opens it after the catalogue's check on this window's name, so the
// window checks its run right the same way.
FrmQueryMScrap::FrmQueryMScrap(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryMScrap"),
                            .caption = QStringLiteral("生产报废单"),
                            .rangeLabel = QStringLiteral("报废单号"),
                            .templatePath = QStringLiteral(R"(\Make\MScrap\RptMScrap.dnr)"),
                            .query = QString::fromUtf8(scrapRows),
                            .numberColumn = QStringLiteral("MH.F_ScrapNo"),
                            .order = QStringLiteral("MH.F_ScrapNo, MI.F_ItemNo")},
                           parent)
{
}

} // namespace prodapp
