/*
 * Describes the purchase order line query to the base class, which gets everything it needs from
 * this one declaration.
 */
#include "frmAQueryCaiGou2.h"

namespace purchapp {

// The select has no where clause or order of its own. Because it takes h.* and i.*, F_PurNo comes
// back twice in each row, so a reference to it needs its alias.
frmAQueryCaiGou2::frmAQueryCaiGou2(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryCaiGou2"),
                       .caption = QStringLiteral("采购订单明细表"),
                       .runRight = QStringLiteral("Cap007"),
                       .dateColumn = QStringLiteral("h.F_PurDate"),
                       .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_cpurh h "
                                                "join t_cpuri i on i.F_PurNo = h.F_PurNo"),
                       .dataRightKind = QStringLiteral("S"),
                       .dataRightColumn = QStringLiteral("h.F_ProviderNo")},
                      parent)
{
}

} // namespace purchapp
