/*
 * Hands QueryGridWindow the select, date column and ranges of the return note report and does
 * nothing else.
 */
#include "frmAQueryStock4.h"

namespace stockapp {

// The first range is captioned just 编号, because F_ProviderNo can hold a department or a supplier.
frmAQueryStock4::frmAQueryStock4(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryStock4"),
           .caption = QStringLiteral("成品退库单明细报表"),
           .runRight = QStringLiteral("Wap015"),
           .dateColumn = QStringLiteral("h.F_ItemODate"),
           .ranges = {{QStringLiteral("编号"), QStringLiteral("h.F_ProviderNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("退货人"), QStringLiteral("h.F_Tabler")}},
           .select = QStringLiteral("select h.*, i.* from t_witemchkouth h "
                                    "join t_witemchkouti i on i.F_ItemONo = h.F_ItemONo")},
          parent)
{
}

} // namespace stockapp
