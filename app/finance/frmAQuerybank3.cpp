#include "frmAQuerybank3.h"

namespace finapp {

// A statement's stock-in, return and other-charge lines stacked under the stock-in lines'
// column names; returns and deductions count negative, so a column total nets them.
frmAQuerybank3::frmAQuerybank3(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQuerybank3"),
           .caption = QStringLiteral("应付账款明细报表"),
           .runRight = QStringLiteral("Fap007"),
           .dateColumn = QStringLiteral("h.F_AccDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                      {QStringLiteral("产品从"), QStringLiteral("l.F_ItemNo")},
                      {QStringLiteral("账款单号"), QStringLiteral("h.F_AccNo")}},
           .select = QStringLiteral(
               "select h.*, l.* from T_FShouldPayh h join ("
               "select F_AccNo, '采购收货' as sort, F_ItemINo, F_PurNo, F_ItemNo, F_Qty, "
               "F_CurrencyID, F_Price, F_Value, F_Remark, F_PaySumPrice, F_ReqPrice, F_ReqQty, "
               "F_ActPrice, F_ActQty from T_FShouldPayi "
               "union all select F_AccNo, '采购退货', F_BackNo, F_PurNo, F_ItemNo, -F_BackQty, "
               "F_CurrencyID, F_Price, -F_Value, F_Remark, '', '', '', '', '' from T_FShouldPays "
               "union all select F_AccNo, if(F_Sort = 1, '其他加收', '其他冲减'), F_No, F_Name, "
               "'', '', F_CurrencyID, '', if(F_Sort = 2, -F_Value, F_Value), F_Remark, '', '', '', "
               "'', '' from T_FShouldPayv) l on l.F_AccNo = h.F_AccNo"),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_ProviderNo"),
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace finapp
