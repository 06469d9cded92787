/*
 * Sets up a query window purely by declaration: the constructor passes the base class its columns,
 * ranges and select, and adds no behaviour.
 */
#include "frmAQueryCaiGou1.h"

namespace purchapp {

// The date, range and data right columns use the aliases h and i of the select, so they change
// together. A quotation with three lines gives three rows; one without lines gives none.
frmAQueryCaiGou1::frmAQueryCaiGou1(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryCaiGou1"),
                       .caption = QStringLiteral("采购报价明细表"),
                       .runRight = QStringLiteral("Cap003"),
                       .dateColumn = QStringLiteral("h.F_PriceDate"),
                       .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_cpriceh h "
                                                "join t_cpricei i on i.F_PriceNo = h.F_PriceNo"),
                       .dataRightKind = QStringLiteral("S"),
                       .dataRightColumn = QStringLiteral("h.F_ProviderNo")},
                      parent)
{
}

} // namespace purchapp
