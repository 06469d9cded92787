#include "frmAQuerySales3.h"

namespace salesapp {

frmAQuerySales3::frmAQuerySales3(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales3"),
                       .caption = QStringLiteral("销售交货明细表"),
                       .runRight = QStringLiteral("Wap004"),
                       .dateColumn = QStringLiteral("h.F_OutDate"),
                       .ranges = {{QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("业务员"), QStringLiteral("h.F_SalerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_wouth h "
                                                "join t_wouti i on i.F_OutNO = h.F_OutNO"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
