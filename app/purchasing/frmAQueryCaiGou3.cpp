/*
 * Passes the base class a declaration of the purchase stock-in query and adds nothing else.
 */
#include "frmAQueryCaiGou3.h"

namespace purchapp {

// The supplier is read from h.F_DepartNo in both the range and the data right, which holds only
// for type 3 notes. Dropping F_InIType = 3 from the join would let other notes' departments pass
// as suppliers.
frmAQueryCaiGou3::frmAQueryCaiGou3(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryCaiGou3"),
           .caption = QStringLiteral("采购收货明细表"),
           .runRight = QStringLiteral("Wap003"),
           .dateColumn = QStringLiteral("h.F_ItemIDate"),
           .ranges = {{QStringLiteral("供应商"), QStringLiteral("h.F_DepartNo")},
                      {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
                      {QStringLiteral("采购员"), QStringLiteral("h.F_BuYerID")}},
           .select = QStringLiteral(
               "select h.*, i.* from t_winstockh h "
               "join t_winstocki i on i.F_ItemINo = h.F_ItemINo and h.F_InIType = 3"),
           .dataRightKind = QStringLiteral("S"),
           .dataRightColumn = QStringLiteral("h.F_DepartNo")},
          parent)
{
}

} // namespace purchapp
