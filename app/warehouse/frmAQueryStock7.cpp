/*
 * Configures QueryGridWindow for the transfer report, pairing each header with its lines by
 * document number.
 */
#include "frmAQueryStock7.h"

namespace stockapp {

// F_DocNo exists in both tables, so a condition added on it has to name h or i, or the database
// rejects it as ambiguous.
frmAQueryStock7::frmAQueryStock7(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock7"),
                       .caption = QStringLiteral("库存转储明细报表"),
                       .runRight = QStringLiteral("Aap027"),
                       .dateColumn = QStringLiteral("h.F_DocDate"),
                       .ranges = {{QStringLiteral("单位编码"), QStringLiteral("h.F_User")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("参考编号"), QStringLiteral("h.F_PartNo")}},
                       .select = QStringLiteral("select h.*, i.* from t_owtr h "
                                                "join t_wtr1 i on i.F_DocNo = h.F_DocNo")},
                      parent)
{
}

} // namespace stockapp
