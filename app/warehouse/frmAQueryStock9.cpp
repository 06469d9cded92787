/*
 * Defines the scrap note report as a settings object for QueryGridWindow, with no code of its own
 * beyond that.
 */
#include "frmAQueryStock9.h"

namespace stockapp {

// The select takes every column of both tables, so a column added to either joins the result
// unasked, while those named in the ranges have to stay.
frmAQueryStock9::frmAQueryStock9(QWidget *parent)
    : QueryGridWindow({.formName = QStringLiteral("frmAQueryStock9"),
                       .caption = QStringLiteral("仓库报废单明细报表"),
                       .runRight = QStringLiteral("Wap018"),
                       .dateColumn = QStringLiteral("h.F_ScrapDate"),
                       .ranges = {{QStringLiteral("单据编号"), QStringLiteral("h.F_ScrapNo")},
                                  {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                                  {QStringLiteral("制表人"), QStringLiteral("h.F_Tabler")}},
                       .select = QStringLiteral("select h.*, i.* from t_wscraph h "
                                                "join t_wscrapi i on i.F_ScrapNo = h.F_ScrapNo")},
                      parent)
{
}

} // namespace stockapp
