/*
 * Prints the outsourced processing orders of a number range through a fixed SELECT and a
 * constructor that hands it, with captions, print template and box names, to PrintParameterWindow.
 * The SELECT ends after its joins without a WHERE or ORDER BY; the column the range applies to is
 * named apart from it. Running the print is left to the base class.
 */
#include "FrmQueryBOutMake.h"

namespace salesapp {

namespace {

// One row per order line whose processor, item and customer the masters hold, with the
// company's names (empty until the company is entered).
const char *const orderLines = R"(SELECT H.F_OrderoutNo, H.F_OrderoutDate, H.F_ProviderNo,
    H.F_DeliverMode, H.F_DeliverAddr, I.F_ProdNo, I.F_CurrencyID, I.F_Price, I.F_OrdoutQty,
    I.F_Price * I.F_OrdoutQty sum1, I.F_CustNo, I.F_CorderNo, I.F_ItemNo, P.F_FullName,
    concat(E.F_ItemName, '/', E.F_ItemDesc) F_ItemNameDesc, E.F_Unit, E.F_CItemNo,
    C.F_CustFullName, Ltd.*
  FROM T_BOutMakeh H
  JOIN T_BOutMakei I ON I.F_OrderOutNo = H.F_OrderOutNo
  JOIN T_CProvider P ON P.F_ProviderNo = H.F_ProviderNo
  JOIN T_EItem E ON E.F_ItemNo = I.F_ItemNo
  JOIN T_BCustom C ON C.F_CustNo = I.F_CustNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

// numberColumn has to use an alias of the query's FROM clause, here H for the order header, so
// renaming the alias means changing both places. No order is given, so this class fixes no row
// sequence.
FrmQueryBOutMake::FrmQueryBOutMake(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryBOutMake"),
                            .caption = QStringLiteral("外发加工单"),
                            .runRight = QStringLiteral("Brp013"),
                            .rangeLabel = QStringLiteral("外发单号"),
                            .templatePath = QStringLiteral(R"(\Business\BOutMake\RptBOutMake.dnr)"),
                            .query = QString::fromUtf8(orderLines),
                            .numberColumn = QStringLiteral("H.F_OrderOutNo"),
                            .previewMode = 2,
                            .shownDocumentWindow = QStringLiteral("frmBOutMake"),
                            .firstName = QStringLiteral("Orderoutstat"),
                            .lastName = QStringLiteral("OrderoutEnd")},
                           parent)
{
}

} // namespace salesapp
