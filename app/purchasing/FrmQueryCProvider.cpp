/*
 * Declares the supplier list print: a query that turns codes and empty values into printable text,
 * and the settings with which PrintParameterWindow asks for a range of supplier numbers. The class
 * adds no behaviour of its own, so a change to the printed data is made in the query and a change
 * to the window in the declaration.
 */
#include "FrmQueryCProvider.h"

namespace purchapp {

namespace {

// One row per supplier (and per row of the company table), its country, province and buyer
// named where they exist; the empty date and a zip of 0 show as a blank.
const char *const supplierRows = R"(SELECT P.F_ProviderNo, P.F_CityName, P.F_Name, P.F_FullName,
    P.F_EnglishName, P.F_Corp, P.F_Linkman_1st, P.F_Comb, P.F_Fax, P.F_Tel,
    CASE WHEN P.F_Zip = 0 THEN ' ' ELSE CAST(P.F_Zip AS CHAR) END AS F_Zip,
    P.F_Address, P.F_Bank, P.F_BankID1, P.F_BankID2, P.F_Stand, P.F_PayMode, P.F_PayDay,
    P.F_Email, P.F_Www,
    CASE WHEN P.F_CreateDate = '1899-12-30' THEN ' ' ELSE DATE_FORMAT(P.F_CreateDate, '%Y-%m-%d') END AS F_CreateDate,
    CASE WHEN P.F_EditDate = '1899-12-30' THEN ' ' ELSE DATE_FORMAT(P.F_EditDate, '%Y-%m-%d') END AS F_EditDate,
    P.F_Remark,
    CASE WHEN P.F_EndDate = '1899-12-30' THEN ' ' ELSE DATE_FORMAT(P.F_EndDate, '%Y-%m-%d') END AS F_EndDate,
    C.F_CountryName, V.F_ProvinceName, B.F_Buyer_1st, Ltd.CA, Ltd.CB,
    CASE P.F_Status WHEN 1 THEN '开发中  ' WHEN 2 THEN '已开发  ' WHEN 3 THEN '已停用  ' ELSE '' END AS A,
    CASE P.F_Sort WHEN 1 THEN '采购厂商   ' WHEN 2 THEN '外发厂商  ' ELSE '' END AS B
  FROM t_cprovider P
  LEFT JOIN t_scountry C ON P.F_CountryID = C.F_CountryID
  LEFT JOIN t_sprovince V ON P.F_CountryID = V.F_CountryID AND P.F_ProvinceID = V.F_ProvinceID
  LEFT JOIN t_cbuyer B ON P.F_BuyerID = B.F_BuyerID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

// The query text has neither WHERE nor ORDER BY; the range column and the order are declared apart
// from it and depend on its alias P. It is converted with fromUtf8 because it contains Chinese
// status and kind names. A status outside 1 to 3, or a kind outside 1 and 2, prints as an empty
// text.
FrmQueryCProvider::FrmQueryCProvider(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryCProvider"),
                            .caption = QStringLiteral("供应商资料"),
                            .rangeLabel = QStringLiteral("厂商编号"),
                            .templatePath = QStringLiteral(R"(\CaiGou\CProvider\RptCProvider.dnr)"),
                            .query = QString::fromUtf8(supplierRows),
                            .numberColumn = QStringLiteral("P.F_ProviderNo"),
                            .order = QStringLiteral("P.F_ProviderNo")},
                           parent)
{
}

} // namespace purchapp
