/*
 * Sets up a report window by handing QueryGridWindow one settings object; the class adds no
 * behaviour of its own.
 */
#include "frmAQueryStock1.h"

namespace stockapp {

// The date column and the ranges refer to the aliases h (receipt header) and i (receipt line), so
// the select has to keep both names.
frmAQueryStock1::frmAQueryStock1(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock1"),
                       .caption = QStringLiteral("其他入库明细报表"),
                       .runRight = QStringLiteral("Aap025"),
                       .dateColumn = QStringLiteral("h.F_DocDate"),
                       .ranges = {{QStringLiteral("单位编码"), QStringLiteral("h.F_User")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("参考编号"), QStringLiteral("h.F_PartNo")}},
                       .select = QStringLiteral("select h.*, i.* from t_oign h "
                                                "join t_ign1 i on i.F_DocNo = h.F_DocNo")},
                      parent)
{
}

} // namespace stockapp
