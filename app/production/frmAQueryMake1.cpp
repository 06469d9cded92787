/*
 * Describes a report on manufacturing notices joined to their material lines and leaves querying
 * and display to the shared query window.
 */
#include "frmAQueryMake1.h"

namespace prodapp {

// The filter columns rely on the aliases h and i in the select. The product range tests
// h.F_ItemNo, so it filters on the notice's product, not a line's material. The inner join drops
// notices without lines.
frmAQueryMake1::frmAQueryMake1(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryMake1"),
                       .caption = QStringLiteral("制造通知单明细报表"),
                       .runRight = QStringLiteral("Map002"),
                       .dateColumn = QStringLiteral("h.F_WoDate"),
                       .ranges = {{QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
                                  {QStringLiteral("产品从"), QStringLiteral("h.F_ItemNo")},
                                  {QStringLiteral("订单批号"), QStringLiteral("h.F_ProdNo")}},
                       .select = QStringLiteral("select h.*, i.* from T_MMakePlanh h "
                                                "join T_MMakePlani i on i.F_WoNo = h.F_WoNo"),
                       .dataRightKind = QStringLiteral("C"),
                       .dataRightColumn = QStringLiteral("h.F_CustNo"),
                       .tabOrder = frame::TabOrder::StatementBoxFirst,
                       .statementBoxShown = true},
                      parent)
{
}

} // namespace prodapp
