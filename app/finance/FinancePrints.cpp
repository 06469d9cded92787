/*
 * Builds the print windows of receivables and payables from declarations, each holding captions, a
 * template path and the SQL that supplies the rows. Customer and supplier prints share their query
 * builders, which take the table and column names as arguments. The prepayment and approval
 * queries keep a {where} mark for the chosen ranges, while the statement prints take an account
 * number through ? parameters. registerPrints ties each declaration to its window type and its
 * name.
 */
#include "FinancePrints.h"

#include "StatementPrintWindow.h"

#include "app/frame/PrintParameterWindow.h"
#include "app/shell/WindowRegistry.h"

namespace finapp {

using namespace Qt::StringLiterals;

namespace {

// Adds only a constructor to the base window; what sets the four range prints apart lies wholly in
// their declarations.
class FinancePrint : public frame::PrintParameterWindow {
public:
    explicit FinancePrint(frame::PrintDeclaration declaration)
        : PrintParameterWindow(std::move(declaration))
    {
    }
};

// A prepayment at the currency's present rate, in the base currency.
const QString InBase = u"P.F_PreMoney * round(Y.F_CurrencyExchangeRate, 6)"_s;

// The prepayments the ranges choose, each in the base currency with the total of the chosen
// rows; the partner's total counts all its prepayments, whatever the ranges.
QString prepayments(const QString &table, const QString &partner, const QString &order,
                    const QString &partners, const QString &fullName)
{
    // Conditions at {where} apply inside the derived table, before sum() OVER () is worked out, so
    // F_sum counts the chosen rows only. F_sumi comes from a separate subquery without the mark.
    // For a partner with 100 and 50 at rate 1, a range that chooses only the 100 gives an F_sum of
    // 100 and an F_sumi of 150. Exactly one currency must carry F_CurrencyWhetherNational = 1:
    // none would empty the result, two would double its rows. The company is left-joined, so rows
    // stay when that table is empty.
    return uR"(SELECT P.%2, P.%3, P.F_PreMoney, P.F_PayDate, M.%5, P.F_CurrencyName, P.F_bwb,
    I.F_sumi, P.F_sum, concat('(', B.F_CurrencyName, ')') AS F_bwbname,
    S.F_CompanyName AS CA, S.F_CompanyEnglishName AS CB
  FROM (SELECT P.*, Y.F_CurrencyName, %6 AS F_bwb, sum(%6) OVER () AS F_sum
          FROM %1 P JOIN T_SCurrency Y ON Y.F_CurrencyID = P.F_CurrencyID {where}) P
  JOIN %4 M ON M.%2 = P.%2
  JOIN (SELECT P.%2, sum(%6) AS F_sumi FROM %1 P
          JOIN T_SCurrency Y ON Y.F_CurrencyID = P.F_CurrencyID GROUP BY P.%2) I ON I.%2 = P.%2
  JOIN T_SCurrency B ON B.F_CurrencyWhetherNational = 1
  LEFT JOIN T_SCompany S ON TRUE)"_s.arg(table, partner, order, partners, fullName, InBase);
}

// The statements the ranges choose, with the amounts due of the partner's chosen statements
// and of all chosen statements, added across currencies as stored.
QString approvalStatus(const QString &table, const QString &partner, const QString &columns,
                       const QString &partners, const QString &fullName, const QString &currency)
{
    // Unlike the prepayments, both totals are taken after {where}, so each covers chosen
    // statements only. Amounts of 100 and 50 for one partner and 30 for another give F_sumi 150,
    // 150 and 30, and F_sum 180. The arguments are put in by one arg call, so a percent sign
    // inside a passed column list or expression is not replaced a second time.
    return uR"(SELECT %3, M.%5, Y.F_CurrencyName, H.F_sumi, H.F_sum,
    S.F_CompanyName AS CA, S.F_CompanyEnglishName AS CB
  FROM (SELECT H.*, sum(H.F_MustPay) OVER (PARTITION BY H.%2) AS F_sumi,
               sum(H.F_MustPay) OVER () AS F_sum FROM %1 H {where}) H
  JOIN %4 M ON M.%2 = H.%2
  JOIN T_SCurrency Y ON Y.F_CurrencyID = %6
  LEFT JOIN T_SCompany S ON TRUE)"_s.arg(table, partner, columns, partners, fullName, currency);
}

frame::PrintDeclaration customerPrepayments()
{
    // The range columns carry the alias P because {where} stands inside the derived table, where P
    // is the prepayment table. Renaming the alias in the query means renaming it here too.
    return {.formName = u"FrmQueryFCustPreMoney"_s,
            .caption = u"客户预收款"_s,
            .runRight = u"Frp001"_s,
            .rangeLabel = u"客户编号"_s,
            .templatePath = uR"(\Finance\FCustPreMoney\RptFCustPreMoney.dnr)"_s,
            .query = prepayments(u"T_FCustPreMoney"_s, u"F_CustNo"_s, u"F_COrderNo"_s,
                                 u"T_BCustom"_s, u"F_CustFullName"_s),
            .numberColumn = u"P.F_CustNo"_s,
            .dateLabel = u"预付款日"_s,
            .dateColumn = u"P.F_PayDate"_s,
            .datePickers = {u"PayDateStart"_s, u"PayDateEnd"_s}};
}

// The currency expression turns both a null and an empty number into 'RMB'. The currency table is
// inner-joined, so without this such a statement would drop out of the rows.
frame::PrintDeclaration receivablesStatus()
{
    return {.formName = u"FrmQueryFShouldReceive2"_s,
            .caption = u"应收审核状况表"_s,
            .runRight = u"Frp004"_s,
            .rangeLabel = u"客户代号"_s,
            .templatePath = uR"(\Finance\FShouldReceive\RptFShouldReceive2.dnr)"_s,
            // A statement without a currency is in RMB.
            .query = approvalStatus(u"T_FShouldReceiveh"_s, u"F_CustNo"_s,
                                    u"H.F_AccNo, H.F_AccDate, H.F_RecDate, H.F_CustNo, "
                                    "H.F_SumPrice, H.F_MustPay, H.F_Remark"_s,
                                    u"T_BCustom"_s, u"F_CustFullName"_s,
                                    u"coalesce(nullif(H.F_CurrencyID, ''), 'RMB')"_s),
            .numberColumn = u"H.F_CustNo"_s,
            .dateLabel = u"收款日期"_s,
            .dateColumn = u"H.F_RecDate"_s,
            .datePickers = {u"RecDatestat"_s, u"RecDateEnd"_s}};
}

// Names no run right, unlike the customer prints, and sets checkedByOpener instead.
frame::PrintDeclaration supplierPrepayments()
{
    return {.formName = u"FrmQueryFSuppPreMoney"_s,
            .caption = u"供应商预付款"_s,
            .rangeLabel = u"厂商编号"_s,
            .templatePath = uR"(\Finance\FSuppPreMoney\RptFSuppPreMoney.dnr)"_s,
            .query = prepayments(u"T_FSuppPreMoney"_s, u"F_ProviderNo"_s, u"F_PurNo"_s,
                                 u"T_CProvider"_s, u"F_FullName"_s),
            .numberColumn = u"P.F_ProviderNo"_s,
            .checkedByOpener = true,
            .dateLabel = u"预付款日"_s,
            .dateColumn = u"P.F_PayDate"_s,
            .datePickers = {u"PayDateStart"_s, u"PayDateEnd"_s},
            .printName = u"cmdprint"_s,
            .quitName = u"cmdquit"_s};
}

// The currency number goes into the join as stored, so a statement is listed only if its currency
// is in T_SCurrency. The date pickers bear the same names as those of the receivables print,
// though the column they limit here is F_PayDate.
frame::PrintDeclaration payablesStatus()
{
    return {.formName = u"FrmQueryFShouldPay2"_s,
            .caption = u"应付审核状况表"_s,
            .rangeLabel = u"厂商代号"_s,
            .templatePath = uR"(\Finance\FShouldPay\RptFShouldPay2.dnr)"_s,
            .query = approvalStatus(u"T_FShouldPayh"_s, u"F_ProviderNo"_s,
                                    u"H.F_AccNo, H.F_PayDate AS F_payDate, H.F_ProviderNo, "
                                    "H.F_SumPrice, H.F_MustPay, H.F_Remark"_s,
                                    u"T_CProvider"_s, u"F_FullName"_s, u"H.F_CurrencyID"_s),
            .numberColumn = u"H.F_ProviderNo"_s,
            .checkedByOpener = true,
            .dateLabel = u"付款日期"_s,
            .dateColumn = u"H.F_PayDate"_s,
            .datePickers = {u"RecDatestat"_s, u"RecDateEnd"_s},
            // The payment dates stand above the supplier numbers.
            .datesFirst = true,
            .printName = u"cmdprint"_s,
            .quitName = u"cmdquit"_s};
}

// A statement's charge and deduction lines, an empty value as one blank.
QString chargeLines(const QString &table, const QString &order)
{
    // The columns have no aliases, so their order is what identifies them. An F_Sort of 1 gives
    // '加收', any other value '冲减', and null a blank. The second argument goes into ORDER BY as it
    // stands and may be an expression. The ? takes the account number.
    return uR"(SELECT coalesce(V.F_No, ' '), coalesce(V.F_Name, ' '), coalesce(V.F_Value, ' '),
    coalesce(Y.F_CurrencyName, ' '),
    CASE WHEN V.F_Sort IS NULL THEN ' ' WHEN V.F_Sort = 1 THEN '加收' ELSE '冲减' END,
    coalesce(V.F_Remark, ' ')
  FROM %1 V JOIN T_SCurrency Y ON Y.F_CurrencyID = V.F_CurrencyID
  WHERE V.F_AccNo = ? ORDER BY %2)"_s.arg(table, order);
}

StatementPrintDeclaration customerStatement()
{
    // Both ? take the same account number, first for the total in T and then for the statement
    // itself. UNION ALL matches columns by position and takes the names of its first half, so a
    // return's F_OutbkNo appears as F_OutNo, with F_NO '2' marking it as a return; a column added
    // to one half must be added to the other. The paid sum is cast to text because returns supply
    // a blank there. A plain UNION would merge identical lines. The lines are inner-joined, so a
    // statement without any gives no rows.
    return {.formName = u"FrmQueryFShouldReceive1"_s,
            .caption = u"客户对帐单"_s,
            .runRight = u"Frp003"_s,
            .templatePath = uR"(\Finance\FShouldReceive\RptFShouldReceive1.dnr)"_s,
            // The lines are listed by their number as text, so line 10 comes before line 2.
            .chargeLines = chargeLines(u"T_FShouldReceivev"_s, u"cast(V.F_No AS CHAR)"_s),
            .statementRows = uR"(SELECT H.F_AccNo, H.F_AccDate, H.F_RecDate,
    coalesce(concat(H.F_CustNo, '    ', C.F_CustFullName), '') AS F_CustNoName,
    coalesce(Y.F_CurrencyName, '') AS F_CurrencyName, H.F_SumPrice, H.F_MustPay, H.F_Remark,
    T.F_sum, L.F_CT, L.F_Name, L.F_NO, L.F_OutNo, L.F_ProdNo, L.F_COrderNo, L.F_CItemNo,
    L.F_ItemNo, L.F_Qty, LY.F_CurrencyName AS F_CurrencyNamei, L.F_Price, L.F_Value,
    L.F_Remark AS F_Remarki, L.F_PaySumPrice, S.F_CompanyName AS CA,
    S.F_CompanyEnglishName AS CB
  FROM T_FShouldReceiveh H
  LEFT JOIN T_BCustom C ON C.F_CustNo = H.F_CustNo
  LEFT JOIN T_SCurrency Y ON Y.F_CurrencyID = H.F_CurrencyID
  JOIN (SELECT '出货' AS F_CT, '出货单号' AS F_Name, '1' AS F_NO, F_AccNo, F_OutNo, F_ProdNo,
          F_COrderNo, F_CItemNo, F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value, F_Remark,
          cast(F_PaySumPrice AS CHAR) AS F_PaySumPrice FROM T_FShouldReceivei
        UNION ALL
        SELECT '退货', '退货单号', '2', F_AccNo, F_OutbkNo, F_ProdNo, F_COrderNo, F_CItemNo,
          F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value, F_Remark, ' '
          FROM T_FShouldReceives) L ON L.F_AccNo = H.F_AccNo
  JOIN T_SCurrency LY ON LY.F_CurrencyID = L.F_CurrencyID
  CROSS JOIN (SELECT sum(F_MustPay) AS F_sum FROM T_FShouldReceiveh WHERE F_AccNo = ?) T
  LEFT JOIN T_SCompany S ON TRUE
  WHERE H.F_AccNo = ?)"_s};
}

// Built like the customer statement, with receipts and returns joined by position: F_BackNo
// appears as F_ItemINo and F_BackQty as F_Qty. The charge lines are sorted by F_No as stored, not
// as text.
StatementPrintDeclaration supplierStatement()
{
    return {.formName = u"FrmQueryFShouldPay1"_s,
            .caption = u"厂商对帐单"_s,
            .templatePath = uR"(\Finance\FShouldPay\RptFShouldPay1.dnr)"_s,
            .chargeLines = chargeLines(u"T_FShouldPayv"_s, u"V.F_No"_s),
            .statementRows = uR"(SELECT H.F_AccNo, H.F_AccDate, H.F_PayDate AS F_payDate,
    coalesce(concat(H.F_ProviderNo, '    ', P.F_FullName), '') AS F_ProviderNoName,
    coalesce(Y.F_CurrencyName, '') AS F_CurrencyName, H.F_SumPrice, H.F_MustPay, H.F_Remark,
    T.F_sum, L.F_CT, L.F_Name, L.F_NO, L.F_ItemINo, L.F_PurNo, L.F_ItemNo, L.F_Qty,
    LY.F_CurrencyName AS F_CurrencyNamei, L.F_Price, L.F_Value, L.F_Remark AS F_Remarki,
    L.F_PaySumPrice, S.F_CompanyName AS CA, S.F_CompanyEnglishName AS CB
  FROM T_FShouldPayh H
  LEFT JOIN T_CProvider P ON P.F_ProviderNo = H.F_ProviderNo
  LEFT JOIN T_SCurrency Y ON Y.F_CurrencyID = H.F_CurrencyID
  JOIN (SELECT '入库' AS F_CT, '入库单号' AS F_Name, '1' AS F_NO, F_AccNo, F_ItemINo, F_PurNo,
          F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value, F_Remark,
          cast(F_PaySumPrice AS CHAR) AS F_PaySumPrice FROM T_FShouldPayi
        UNION ALL
        SELECT '退料', '采购退料单号/成品退货单号', '2', F_AccNo, F_BackNo, F_PurNo, F_ItemNo,
          F_BackQty, F_CurrencyID, F_Price, F_Value, F_Remark, ' '
          FROM T_FShouldPays) L ON L.F_AccNo = H.F_AccNo
  JOIN T_SCurrency LY ON LY.F_CurrencyID = L.F_CurrencyID
  CROSS JOIN (SELECT sum(F_MustPay) AS F_sum FROM T_FShouldPayh WHERE F_AccNo = ?) T
  LEFT JOIN T_SCompany S ON TRUE
  WHERE H.F_AccNo = ?)"_s,
            .printName = u"cmdprint"_s,
            .quitName = u"cmdquit"_s};
}

} // namespace

void registerPrints(shell::WindowRegistry &registry)
{
    // The loop runs over functions, not finished declarations. Each is called once here for its
    // name and again whenever a window is made, so every window gets a declaration of its own. The
    // lambda copies the function pointer and does not depend on the loop variable.
    for (auto declaration :
         {customerPrepayments, receivablesStatus, supplierPrepayments, payablesStatus})
        registry.add(declaration().formName,
                     [declaration] { return new FinancePrint(declaration()); });
    // A loop of its own because these functions return another declaration type and need another
    // window class.
    for (auto declaration : {customerStatement, supplierStatement})
        registry.add(declaration().formName,
                     [declaration] { return new StatementPrintWindow(declaration()); });
}

} // namespace finapp
