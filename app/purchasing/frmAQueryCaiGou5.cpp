/*
 * Declares the payables invoice query as data for the base class, with no code of its own beyond
 * the constructor.
 */
#include "frmAQueryCaiGou5.h"

namespace purchapp {

// The line table is t_pch1, unlike the header's t_opch, and both meet on F_PchNo. An invoice with
// two lines repeats its header values in two rows, so a header amount must not be summed over
// rows.
frmAQueryCaiGou5::frmAQueryCaiGou5(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryCaiGou5"),
                       .caption = QStringLiteral("应付发票明细表"),
                       .runRight = QStringLiteral("Aap058"),
                       .dateColumn = QStringLiteral("h.F_PchDate"),
                       .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
                       .select = QStringLiteral("select h.*, i.* from t_opch h "
                                                "join t_pch1 i on i.F_PchNo = h.F_PchNo"),
                       .dataRightKind = QStringLiteral("S"),
                       .dataRightColumn = QStringLiteral("h.F_ProviderNo")},
                      parent)
{
}

} // namespace purchapp
