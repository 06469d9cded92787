#include "FrmQueryCChange.h"

namespace purchapp {

namespace {

// Each notice with every order its lines or terms name (a notice naming none once, without an
// order); per order its lines, the order's terms repeated on each, the item's name, the
// supplier and the company's names. The change types and verification modes as text.
const char *const noticeRows = R"(SELECT P.F_UpNo, P.F_Update, P.F_PurNo, CI.F_PartNo,
    CI.F_OldQty, CI.F_NewQty, CI.F_OldDate, CI.F_NewDate, CI.F_OldPrice, CI.F_NewPrice,
    CS.F_OldSendMode, CS.F_NewSendMode, CS.F_OldPayMode, CS.F_NewPayMode,
    CS.F_OldPayDay, CS.F_NewPayDay, EM.F_ItemName,
    concat(P.F_ProviderNo, '    ', CP.F_FullName) F_ProName,
    Ltd.CA, Ltd.CB, Ltd.TEL, Ltd.FAX,
    case CI.F_Type when 1 then '结案' when 2 then '增加' when 3 then '取消' when 4 then '跟进'
                   else '' end F_TypeI,
    case CS.F_Type when 1 then '跟进' when 2 then '结案' when 3 then '取消' else '' end F_TypeS,
    case CS.F_OldVerMode when 1 then '国税发票' when 2 then '转厂' when 3 then '进口清单'
                         else '' end F_OldVerMode,
    case CS.F_NewVerMode when 1 then '国税发票' when 2 then '转厂' when 3 then '进口清单'
                         else '' end F_NewVerMode
  FROM (select H.F_UpNo, H.F_UpDate F_Update, H.F_ProviderNo, K.F_PurNo
          from T_CChangeh H
          left join (select F_UpNo, F_PurNo from T_CChangei
                     union select F_UpNo, F_PurNo from T_CChanges) K on K.F_UpNo = H.F_UpNo) P
  LEFT JOIN T_CChangei CI ON CI.F_UpNo = P.F_UpNo AND CI.F_PurNo = P.F_PurNo
  LEFT JOIN T_CChanges CS ON CS.F_UpNo = P.F_UpNo AND CS.F_PurNo = P.F_PurNo
  LEFT JOIN T_EItem EM ON EM.F_ItemNo = CI.F_PartNo
  JOIN T_CProvider CP ON CP.F_ProviderNo = P.F_ProviderNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB, F_CompanyTelephone TEL,
               F_CompanyFax FAX from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryCChange::FrmQueryCChange(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryCChange"),
                            .caption = QStringLiteral("采购变更通知单"),
                            .rangeLabel = QStringLiteral("变更单号"),
                            .templatePath = QStringLiteral(R"(\CaiGou\CChange\RptCChange.dnr)"),
                            .query = QString::fromUtf8(noticeRows),
                            .numberColumn = QStringLiteral("P.F_UpNo"),
                            .order = QStringLiteral("P.F_UpNo, P.F_PurNo"),
                            .checkedByOpener = true,
                            .shownDocumentWindow = QStringLiteral("frmCChange")},
                           parent)
{
}

} // namespace purchapp
