#include "FrmQueryBCustom1.h"

namespace salesapp {

namespace {

// Every column of the customer with its country's and province's names and the company's;
// a customer without country or province still prints, and so does every customer before the
// company is entered (its names empty).
const char *const customerRows = R"(SELECT DISTINCT C.*, C1.F_CountryName, C2.F_ProvinceName, Ltd.*
  FROM T_BCustom C
  LEFT JOIN T_SCountry C1 ON C1.F_CountryID = C.F_CountryID
  LEFT JOIN T_SProvince C2 ON C.F_ProvinceID = C2.F_ProvinceID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryBCustom1::FrmQueryBCustom1(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryBCustom1"),
                            .caption = QStringLiteral("客户资料（依编号）"),
                            .rangeLabel = QStringLiteral("客户编号"),
                            .templatePath = QStringLiteral(R"(\Business\BCustom\RptBCustom1.dnr)"),
                            .query = QString::fromUtf8(customerRows),
                            .numberColumn = QStringLiteral("C.F_CustNo"),
                            .order = QStringLiteral("C.F_CustNo")},
                           parent)
{
}

} // namespace salesapp
