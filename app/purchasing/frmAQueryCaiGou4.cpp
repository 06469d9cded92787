/*
 * Declares the purchase return query for the base class; the constructor body stays empty because
 * the declaration carries all of it.
 */
#include "frmAQueryCaiGou4.h"

namespace purchapp {

// Header and lines join on F_BackNo, so a note without lines does not appear. The supplier column
// serves twice: as a range the user fills in and as the column of the data right.
frmAQueryCaiGou4::frmAQueryCaiGou4(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryCaiGou4"),
                       .caption = QStringLiteral("采购退货明细表"),
                       .runRight = QStringLiteral("Wap014"),
                       .dateColumn = QStringLiteral("h.F_BackDate"),
                       .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_wpurouth h "
                                                "join t_wpurouti i on i.F_BackNo = h.F_BackNo"),
                       .dataRightKind = QStringLiteral("S"),
                       .dataRightColumn = QStringLiteral("h.F_ProviderNo")},
                      parent)
{
}

} // namespace purchapp
