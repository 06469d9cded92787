/*
 * Declares the supplier evaluation print: a query joining evaluations to their suppliers, and the
 * settings PrintParameterWindow works from.
 */
#include "FrmQueryCScore.h"

namespace purchapp {

namespace {

// One row per evaluation whose supplier exists, with the company's names.
const char *const evaluationRows = R"(SELECT S.F_ProviderNo, S.F_ScoreNo, S.F_SendScore,
    S.F_QScore, S.F_PriceScore, S.F_ServiceScore, S.F_BusyScore, S.F_AvgScore, S.F_ScoreDate,
    P.F_FullName, Ltd.CA, Ltd.CB
  FROM t_cscore S
  JOIN t_cprovider P ON S.F_ProviderNo = P.F_ProviderNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

// The range is over supplier numbers but the order is by evaluation number, so the evaluations of
// one supplier need not stand together. Both columns rely on the alias S in evaluationRows, which
// itself has no WHERE or ORDER BY.
FrmQueryCScore::FrmQueryCScore(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryCScore"),
                            .caption = QStringLiteral("供应商评估表"),
                            .rangeLabel = QStringLiteral("供应商代号"),
                            .templatePath = QStringLiteral(R"(\CaiGou\CScore\RptCScore.dnr)"),
                            .query = QString::fromUtf8(evaluationRows),
                            .numberColumn = QStringLiteral("S.F_ProviderNo"),
                            .order = QStringLiteral("S.F_ScoreNo")},
                           parent)
{
}

} // namespace purchapp
