#include "FrmQueryCPur.h"

namespace purchapp {

namespace {

// One row per merged line of each order: lines of one order with the same item, currency,
// price, delivery date and remark print as one, their quantities summed. The line's own
// figures come first, so a template field finds them before the header's or the item's
// column of the same name. ZHSUM is the order's sum over all its lines, whatever the range.
const char *const orderRows = R"(SELECT PI.F_ItemNo, PI.F_PurQty, PI.F_CurrencyID, PI.F_Price,
    PI.F_BkQty, PI.F_Tax, PI.F_DeliverDate, PI.F_Remark,
    PH.F_PurNo, PH.F_DeliverMode, ifnull(SU.F_UserName, '') f_Username,
    ifnull(CB.F_Buyer_1st, '') F_Buyer_1st,
    concat(EM.F_ItemName, '/', EM.F_ItemDesc) F_ItemNameDesc, EM.F_Unit,
    Ltd.CA, Ltd.CB, Ltd.TEL, Ltd.FAX, Ltd.ADR,
    CP.F_FullName, CP.F_Address, CP.F_Tel, CP.F_Fax, CP.F_Linkman_1st,
    PI.F_PurQty * PI.F_Price TOTAL, S.ZHSUM,
    case when PH.F_PayDay = 0 then '□ AMS   days(月结   天)/   ■ COD'
         else concat('■ AMS   days(月结', PH.F_PayDay, '天)/   □ COD') end A,
    case PH.F_VerMode when 1 then '■ 国税发票     □ 转厂     □ 其他 '
                      when 2 then '□ 国税发票     ■ 转厂     □ 其他 '
                      when 3 then '□ 国税发票     □ 转厂     ■ 其他 ' else '' end B,
    PH.*, EM.*, CP.*
  FROM T_CPurh PH
  LEFT JOIN T_SUser SU ON SU.F_UserID = PH.F_Approve
  LEFT JOIN T_CBuyer CB ON CB.F_BuyerID = PH.F_BuyerID
  JOIN (select F_PurNo, F_ItemNo, sum(F_PurQty) F_PurQty, F_CurrencyID, F_Price,
               case when max(F_BkQty) <= 0 then '无'
                    else concat(round(max(F_BkQty), 2), '%') end F_BkQty,
               case when max(F_Tax) <= 0 then '未税'
                    else concat(round(max(F_Tax), 2), '%') end F_Tax,
               F_DeliverDate, F_Remark
          from T_CPuri
         group by F_PurNo, F_ItemNo, F_CurrencyID, F_Price, F_DeliverDate, F_Remark) PI
    ON PI.F_PurNo = PH.F_PurNo
  JOIN T_EItem EM ON EM.F_ItemNo = PI.F_ItemNo
  JOIN t_cprovider CP ON CP.F_ProviderNo = PH.F_ProviderNo
  JOIN (select F_PurNo, sum(F_PurQty * F_Price) ZHSUM from T_CPuri group by F_PurNo) S
    ON S.F_PurNo = PH.F_PurNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB, F_CompanyTelephone TEL,
               F_CompanyFax FAX, F_CompanyAddress ADR from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryCPur::FrmQueryCPur(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryCPur"),
                            .caption = QStringLiteral("采购订单"),
                            .rangeLabel = QStringLiteral("采购单号"),
                            .templatePath = QStringLiteral(R"(\CaiGou\CPur\RptCPur.dnr)"),
                            .query = QString::fromUtf8(orderRows),
                            .numberColumn = QStringLiteral("PH.F_PurNo"),
                            .order = QStringLiteral("PI.F_ItemNo"),
                            .checkedByOpener = true,
                            .shownDocumentWindow = QStringLiteral("frmCPur"),
                            .printName = QStringLiteral("cmdprint"),
                            .quitName = QStringLiteral("cmdquit")},
                           parent)
{
}

} // namespace purchapp
