#include "FrmQueryBOrder1.h"

namespace salesapp {

namespace {

// One row per line of each order: the header, the customer and salesman, the line's item, the
// order's total (quantity times price over the lines it prints) and the company's names. A
// line whose customer, salesman or item the masters lack is not printed; before the company is
// entered its names are empty.
const char *const orderRows = R"(SELECT O1.F_ItemNo,
    concat(ifnull(E.F_ItemName, ''), '/', ifnull(E.F_ItemDesc, '')) F_ItemNameDesc,
    E.F_CitemNo, E.F_Unit, O1.F_Currency, O1.F_BkQty, O1.F_OrdQty, O1.F_Price,
    O1.F_OrdQty * O1.F_Price QtyPrice, O.F_OrderNo, O.F_OrderDate, O.F_CorderNo, S.F_Saler_1st,
    O.F_DeliverAddr, O1.F_SendMode F_DeliverMode,
    concat(O.F_CustNo, '  ', ifnull(C.F_CustName, '')) F_Cust, Ma.A, Ltd.*
  FROM T_BOrderh O
  JOIN T_BOrderi O1 ON O.F_OrderNo = O1.F_OrderNo
  JOIN (select O.F_OrderNo, sum(O1.F_OrdQty * O1.F_Price) A
          from T_BOrderh O
          JOIN T_BOrderi O1 ON O.F_OrderNo = O1.F_OrderNo
          JOIN T_BCustom C ON O.F_CustNo = C.F_CustNo
          JOIN T_BSaler S ON O.F_SalerID = S.F_SalerID
          JOIN T_EItem E ON O1.F_ItemNo = E.F_ItemNo
          group by O.F_OrderNo) Ma
    ON Ma.F_OrderNo = O.F_OrderNo
  JOIN T_BCustom C ON O.F_CustNo = C.F_CustNo
  JOIN T_BSaler S ON O.F_SalerID = S.F_SalerID
  JOIN T_EItem E ON O1.F_ItemNo = E.F_ItemNo
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

} // namespace

FrmQueryBOrder1::FrmQueryBOrder1(QWidget *parent)
    : PrintParameterWindow({.formName = QStringLiteral("FrmQueryBOrder1"),
                            .caption = QStringLiteral("销售订单（依单号）"),
                            .rangeLabel = QStringLiteral("订单号码"),
                            .templatePath = QStringLiteral(R"(\Business\BOrder\RptBOrder1.dnr)"),
                            .query = QString::fromUtf8(orderRows),
                            .numberColumn = QStringLiteral("O.F_OrderNo"),
                            .order = QStringLiteral("O.F_OrderNo, O1.F_ItemNo"),
                            .previewMode = 2,
                            .shownDocumentWindow = QStringLiteral("frmBOrder"),
                            .printName = QStringLiteral("cmdprint"),
                            .quitName = QStringLiteral("cmdquit")},
                           parent)
{
}

} // namespace salesapp
