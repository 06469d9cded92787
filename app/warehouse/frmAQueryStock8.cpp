/*
 * Defines the stocktaking report entirely by the settings passed to QueryGridWindow.
 */
#include "frmAQueryStock8.h"

namespace stockapp {

// Settings not named here, such as the dataRightKind that frmAQueryStock10 gives, keep their
// defaults; those named have to follow the order in which the settings type declares them.
frmAQueryStock8::frmAQueryStock8(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock8"),
                       .caption = QStringLiteral("库存盘点明细报表"),
                       .runRight = QStringLiteral("Wap011"),
                       .dateColumn = QStringLiteral("h.F_ChkDate"),
                       .ranges = {{QStringLiteral("单据编号"), QStringLiteral("h.F_ChkNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("盘点人"), QStringLiteral("h.F_Tabler")}},
                       .select = QStringLiteral("select h.*, i.* from t_wcheckh h "
                                                "join t_wchecki i on i.F_ChkNo = h.F_ChkNo")},
                      parent)
{
}

} // namespace stockapp
