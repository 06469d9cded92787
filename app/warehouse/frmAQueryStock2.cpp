/*
 * Passes QueryGridWindow the select and filter columns of the goods issue report; the constructor
 * is all this class implements.
 */
#include "frmAQueryStock2.h"

namespace stockapp {

// The inner join yields one row per line: an issue with three lines gives three rows repeating its
// header, and one without lines gives none.
frmAQueryStock2::frmAQueryStock2(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock2"),
                       .caption = QStringLiteral("其他出库明细报表"),
                       .runRight = QStringLiteral("Aap026"),
                       .dateColumn = QStringLiteral("h.F_DocDate"),
                       .ranges = {{QStringLiteral("单位编码"), QStringLiteral("h.F_User")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("参考编号"), QStringLiteral("h.F_PartNo")}},
                       .select = QStringLiteral("select h.*, i.* from t_oige h "
                                                "join t_ige1 i on i.F_DocNo = h.F_DocNo")},
                      parent)
{
}

} // namespace stockapp
