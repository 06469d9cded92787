#include "FrmQueryWPurOut.h"

namespace stockapp {

namespace {

// One row per line of each note: the note's header, the line, its item and the company's
// names. A note whose supplier is gone, or a line whose item is gone, is left out.
const char *const purchaseReturnRows = R"(SELECT WH.F_BackNo, WH.F_BackDate,
    concat(WH.F_ProviderNo, '  ', CR.F_FullName) AS F_ProName, WH.F_Remark, WI.F_PurNo,
    WI.F_ItemNo, WI.F_BackQty, EM.F_ItemName, EM.F_ItemDesc, EM.F_Unit, Ltd.CA, Ltd.CB
  FROM t_wpurouth WH
  JOIN t_wpurouti WI ON WH.F_BackNo = WI.F_BackNo
  JOIN t_eitem EM ON WI.F_ItemNo = EM.F_ItemNo
  JOIN t_cprovider CR ON WH.F_ProviderNo = CR.F_ProviderNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryWPurOut::FrmQueryWPurOut(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryWPurOut"),
                            .caption = QStringLiteral("采购退料单"),
                            .rangeLabel = QStringLiteral("退料单号"),
                            .templatePath = QStringLiteral(R"(\Warehouse\WPurOut\RptWPurOut.dnr)"),
                            .query = QString::fromUtf8(purchaseReturnRows),
                            .numberColumn = QStringLiteral("WH.F_BackNo"),
                            .order = QStringLiteral("WH.F_BackNo, CAST(WI.F_No AS UNSIGNED)"),
                            .shownDocumentWindow = QStringLiteral("frmWPurOut")},
                           parent)
{
}

} // namespace stockapp
