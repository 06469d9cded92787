#include "frmAQuerySales4.h"

namespace salesapp {

frmAQuerySales4::frmAQuerySales4(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales4"),
                       .caption = QStringLiteral("销售退货明细表"),
                       .runRight = QStringLiteral("Wap005"),
                       .dateColumn = QStringLiteral("h.F_OutbkDate"),
                       .ranges = {{QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("业务员"), QStringLiteral("h.F_SalerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_woutbackh h "
                                                "join t_woutbacki i on i.F_OutbkNO = h.F_OutbkNO"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
