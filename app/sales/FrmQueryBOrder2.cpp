#include "FrmQueryBOrder2.h"

#include "app/shell/WindowRegistry.h"
#include "frmBOrder.h"

#include <QComboBox>

namespace salesapp {

using namespace Qt::StringLiterals;
using Kind = frame::PrintCriterion::Kind;

namespace {

// One row per order line with its order, customer, salesman, item and currency and the
// company's names; a line whose customer, salesman, item or currency the masters lack is not
// printed; before the company is entered its names are empty. A line not yet in an order batch
// shows a blank batch.
const char *const orderLines = R"(SELECT O1.F_ItemNo, E.F_CitemNo, E.F_Unit, O1.F_OrdQty,
    O1.F_Price, O1.F_OrdQty * O1.F_Price QtyPrice, O.F_CorderNo, S.F_Saler_1st, O.F_OrderNo,
    O.F_OrderDate, C.F_CustName, if(O1.F_ProdNo = 0, ' ', O1.F_ProdNo) F_ProdNo,
    O.F_DeliverAddr, O1.F_SendMode F_DeliverMode, O1.F_SendMode,
    concat(ifnull(E.F_ItemName, ''), '/', ifnull(E.F_ItemDesc, '')) F_ItemName,
    case O1.F_Flags when 1 then '是' when 0 then '否' else '' end Abc, Cu.F_CurrencyName,
    O1.F_Currency, Ltd.*
  FROM T_BOrderh O
  JOIN T_BOrderi O1 ON O.F_OrderNo = O1.F_OrderNo
  JOIN T_BCustom C ON O.F_CustNo = C.F_CustNo
  JOIN T_BSaler S ON O.F_SalerID = S.F_SalerID
  JOIN T_EItem E ON O1.F_ItemNo = E.F_ItemNo
  JOIN T_SCurrency Cu ON O1.F_Currency = Cu.F_CurrencyID
  LEFT JOIN (select F_CompanyName CA, F_CompanyEnglishName CB from t_scompany) Ltd ON TRUE)";

const QString Separator = u"   "_s;

} // namespace

FrmQueryBOrder2::FrmQueryBOrder2(QWidget *parent)
    : PrintParameterWindow(
          {.formName = u"FrmQueryBOrder2"_s,
           .caption = u"销售订单（依其它）"_s,
           .templatePath = uR"(\Business\BOrder\RptBOrder2.dnr)"_s,
           .query = QString::fromUtf8(orderLines),
           .order = u"O.F_OrderNo, O1.F_ItemNo"_s,
           .criteria =
               {{.name = u"txtItemNo"_s, .label = u"产品编号"_s, .condition = u"O1.F_ItemNo = ?"_s},
                {.name = u"txtCustNo"_s,
                 .label = u"客 户 ID"_s,
                 .kind = Kind::EditableList,
                 .condition = u"concat(C.F_CustNo, '   ', C.F_CustName) = ?"_s,
                 .listStatement = u"select concat(F_CustNo, '   ', F_CustName) c from T_BCustom "
                                  "order by c"_s},
                {.name = u"txtsend"_s,
                 .label = u"送货方式"_s,
                 .kind = Kind::EditableList,
                 .condition = u"O1.F_SendMode = ?"_s,
                 .listStatement = u"select distinct if(F_SendMode = '', ' ', F_SendMode) m from "
                                  "T_BOrderi order by m"_s},
                {.name = u"txtchange"_s,
                 .label = u"是否变更"_s,
                 .kind = Kind::FixedList,
                 .items = {u"未变更"_s, u"已变更"_s},
                 .itemConditions = {u"O1.F_Flags = 0"_s, u"O1.F_Flags = 1"_s}}},
           .printName = u"cmdprint"_s,
           .quitName = u"cmdquit"_s},
          parent)
{
}

void FrmQueryBOrder2::Form_Load()
{
    PrintParameterWindow::Form_Load();
    // The customer of the order on show, as the list writes it.
    const auto *order = openerOr<const frmBOrder>(u"frmBOrder"_s);
    const QString text = order ? order->fieldText(u"txtCustNo"_s) + Separator +
                                     order->fieldText(u"lblCustName"_s)
                               : Separator;
    static_cast<QComboBox *>(criterion(u"txtCustNo"_s))->setEditText(text);
}

} // namespace salesapp
