/*
 * Describes a report on outsourced orders joined to their lines, run by the shared query window.
 */
#include "frmAQueryMake2.h"

namespace prodapp {

// Date, supplier and buyer are tested on the order header, but the product on i.F_ItemNo, so an
// order shows just its matching lines. Renaming an alias in the select breaks these filters.
frmAQueryMake2::frmAQueryMake2(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryMake2"),
           .caption = QStringLiteral("外发加工单明细报表"),
           .runRight = QStringLiteral("Bap008"),
           .dateColumn = QStringLiteral("h.F_OrderoutDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_ProviderNo")},
                      {QStringLiteral("产品从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
           .select = QStringLiteral("select h.*, i.* from T_BOutMakeh h "
                                    "join T_BOutMakei i on i.F_OrderOutNo = h.F_OrderOutNo"),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_ProviderNo"),
           .tabOrder = frame::TabOrder::QueryFirst,
           .statementBoxShown = true},
          parent)
{
}

} // namespace prodapp
