/*
 * Describes a stock-in report to QueryGridWindow as data: the select, the filter columns and the
 * restriction by data right.
 */
#include "frmAQueryStock10.h"

namespace stockapp {

// The join keeps notes of type 2 only. h.F_DepartNo is both the supplier range and the data right
// column, so for these notes it has to hold the supplier number.
frmAQueryStock10::frmAQueryStock10(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryStock10"),
           .caption = QStringLiteral("外发入库单明细报表"),
           .runRight = QStringLiteral("Wap003"),
           .dateColumn = QStringLiteral("h.F_ItemiDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_DepartNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
           .select = QStringLiteral(
               "select h.*, i.* from t_winstockh h "
               "join t_winstocki i on i.F_ItemiNO = h.F_ItemiNO and h.F_Initype = 2"),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_DepartNo")},
          parent)
{
}

} // namespace stockapp
