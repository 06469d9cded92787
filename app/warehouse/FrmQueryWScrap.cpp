#include "FrmQueryWScrap.h"

namespace stockapp {

namespace {

// One row per line of each note: the note's header with its department (empty when the
// department is gone), the line with its place, its item and the company's names.
const char *const scrapRows = R"(SELECT WH.F_ScrapNo, WH.F_ScrapDate,
    concat(WH.F_DepartNo, '    ', ST.F_DepartmentName) AS F_Depart, WH.F_Remark, WI.F_ItemNo,
    WI.F_ScrapQty, WE.F_PlaceName, WI.F_Remark AS F_Remarki, EM.F_ItemName, EM.F_ItemDesc,
    EM.F_Unit, Ltd.*
  FROM t_wscraph WH
  LEFT JOIN T_SDepartment ST ON WH.F_DepartNo = ST.F_DepartmentID
  JOIN t_wscrapi WI ON WH.F_ScrapNo = WI.F_ScrapNo
  JOIN T_Wplace WE ON WI.F_PlaceID = WE.F_PlaceID
  JOIN t_eitem EM ON WI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryWScrap::FrmQueryWScrap(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryWScrap"),
                            .caption = QStringLiteral("仓库报废单"),
                            .runRight = QStringLiteral("Wrp015"),
                            .rangeLabel = QStringLiteral("报废单号"),
                            .templatePath = QStringLiteral(R"(\Warehouse\WScrap\RptWScrap.dnr)"),
                            .query = QString::fromUtf8(scrapRows),
                            .numberColumn = QStringLiteral("WH.F_ScrapNo"),
                            .order = QStringLiteral("WH.F_ScrapNo, WI.F_ItemNo")},
                           parent)
{
}

} // namespace stockapp
