#include "frmAQuerySales5.h"

namespace salesapp {

frmAQuerySales5::frmAQuerySales5(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQuerySales5"),
                       .caption = QStringLiteral("应收发票明细表"),
                       .runRight = QStringLiteral("Aap057"),
                       .dateColumn = QStringLiteral("h.F_OinvDate"),
                       .ranges = {{QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("业务员"), QStringLiteral("h.F_SalerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_oinv h "
                                                "join t_inv1 i on i.F_OinvNo = h.F_OinvNo"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo")},
                      parent)
{
}

} // namespace salesapp
