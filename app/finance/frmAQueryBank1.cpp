#include "frmAQueryBank1.h"

namespace finapp {

// A statement's shipment, return and other-charge lines stacked under the shipment lines'
// column names; returns and deductions count negative, so a column total nets them.
frmAQueryBank1::frmAQueryBank1(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryBank1"),
           .caption = QStringLiteral("应收账款明细报表"),
           .runRight = QStringLiteral("Fap006"),
           .dateColumn = QStringLiteral("h.F_AccDate"),
           .ranges = {{QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
                      {QStringLiteral("产品从"), QStringLiteral("l.F_ItemNo")},
                      {QStringLiteral("账款单号"), QStringLiteral("h.F_AccNo")}},
           .select = QStringLiteral(
               "select h.*, l.* from T_FShouldReceiveh h join ("
               "select F_AccNo, '销售交货' as sort, F_OutNo, F_ProdNo, F_COrderNo, F_CItemNo, "
               "F_ItemNo, F_Qty, F_CurrencyID, F_Price, F_Value, F_PaySumPrice, F_Remark "
               "from T_FShouldReceivei "
               "union all select F_AccNo, '销售退货', F_OutbkNo, F_ProdNo, F_COrderNo, F_CItemNo, "
               "F_ItemNo, -F_Qty, F_CurrencyID, F_Price, -F_Value, '', F_Remark "
               "from T_FShouldReceives "
               "union all select F_AccNo, if(F_Sort = 1, '其他加收', '其他冲减'), F_No, F_Name, "
               "'', '', '', '', F_CurrencyID, '', if(F_Sort = 2, -F_Value, F_Value), '', F_Remark "
               "from T_FShouldReceivev) l on l.F_AccNo = h.F_AccNo"),
           .dataRightKind = QStringLiteral("C"),
           .dataRightColumn = QStringLiteral("h.F_CustNo"),
           .tabOrder = frame::TabOrder::StatementBoxFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace finapp
