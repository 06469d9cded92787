#include "FrmQueryWItemChkOut.h"

namespace stockapp {

using namespace Qt::StringLiterals;

namespace {

// The lines of the chosen notes whose item and returner are known: a department for a note
// of own production (source 1), an outsourcer for any other; equal rows once. Each company row
// comes with its own two names, as every print takes them.
const QString ReturnedLines = uR"(select distinct F_ItemONo, F_ItemODate, F_Remark, F_gys,
    F_OrderOutNo, F_ProdNo, F_ItemNo, F_OutQty, F_OutCause, F_ItemName, F_ItemDesc, F_Unit,
    CA, CB
  from (select H.F_ItemONo, H.F_ItemODate, H.F_Remark,
          if(H.F_Source = 1, concat('部门名称:', H.F_ProviderNo, '   ', D.F_DepartmentName),
             concat('厂商全称:', H.F_ProviderNo, '   ', P.F_FullName)) as F_gys,
          coalesce(D.F_DepartmentID, P.F_ProviderNo) as F_Returner,
          I.F_OrderOutNo, I.F_ProdNo, I.F_ItemNo, I.F_OutQty, I.F_OutCause, E.F_ItemName,
          E.F_ItemDesc, E.F_Unit, Ltd.CA, Ltd.CB
        from t_witemchkouth H
        join t_witemchkouti I on H.F_ItemONo = I.F_ItemONo
        join t_eitem E on I.F_ItemNo = E.F_ItemNo
        left join T_SDepartment D on H.F_Source = 1 and D.F_DepartmentID = H.F_ProviderNo
        left join T_CProvider P on H.F_Source <> 1 and P.F_ProviderNo = H.F_ProviderNo
        left join (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd
          on true {where}) s
  where F_Returner is not null)"_s;

} // namespace

FrmQueryWItemChkOut::FrmQueryWItemChkOut(QWidget *parent)
    : PrintParameterWindow({.formName = u"FrmQueryWItemChkOut"_s,
                            .caption = u"成品退货单"_s,
                            .rangeLabel = u"退货单号"_s,
                            .templatePath = uR"(\Warehouse\WItemChkOut\RptWItemChkOut.dnr)"_s,
                            .query = ReturnedLines,
                            .numberColumn = u"H.F_ItemONo"_s,
                            .order = u"F_ItemONo, F_ItemNo"_s,
                            .checkedByOpener = true,
                            .shownDocumentWindow = u"frmWItemChkOut"_s,
                            .printName = u"cmdprint"_s,
                            .quitName = u"cmdquit"_s},
                           parent)
{
}

} // namespace stockapp
