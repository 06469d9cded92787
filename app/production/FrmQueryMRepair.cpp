#include "FrmQueryMRepair.h"

namespace prodapp {

namespace {

// One row per line of each note: the header with its department, the line with the order
// batch it repairs (its remark beside the header's), its item and the company's names. A note
// without lines, a line whose item is gone and a department that is gone still give their
// rows, empty where they miss.
const char *const repairRows = R"(SELECT MH.F_RepairNo, MH.F_RepairDate, MH.F_Remark,
    MI.F_ProdNo, MI.F_ItemNo, MI.F_RepairQty, MI.F_Remark F_Remarki,
    EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit,
    concat(ST.F_DepartmentID, '    ', ST.F_DepartmentName) F_DepartName, Ltd.*
  FROM t_mrepairh MH
  LEFT JOIN t_mrepairi MI ON MH.F_RepairNo = MI.F_RepairNo
  LEFT JOIN T_EItem EM ON MI.F_ItemNo = EM.F_ItemNo
  LEFT JOIN T_SDepartment ST ON MH.F_DepartmentId = ST.F_DepartmentID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryMRepair::FrmQueryMRepair(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryMRepair"),
                            .caption = QStringLiteral("返修单"),
                            .runRight = QStringLiteral("Mrp005"),
                            .rangeLabel = QStringLiteral("返修单号"),
                            .templatePath = QStringLiteral(R"(\Make\MRepair\RptMRepair.dnr)"),
                            .query = QString::fromUtf8(repairRows),
                            .numberColumn = QStringLiteral("MH.F_RepairNo"),
                            .order = QStringLiteral("MH.F_RepairNo, MI.F_ItemNo")},
                           parent)
{
}

} // namespace prodapp
