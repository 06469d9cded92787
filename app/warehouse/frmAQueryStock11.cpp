/*
 * Configures QueryGridWindow for a stock list with a single cut-off date and a check box, where
 * its sibling reports list document lines.
 */
#include "frmAQueryStock11.h"

namespace stockapp {

// Both joins are inner, so a stock row whose item or place has no master record is not listed.
// With the box ticked the condition becomes F_StockQty > 0: a quantity of 5 stays, while 0 and -3
// go. The place range compares q.F_PlaceID, the place number and not its name.
frmAQueryStock11::frmAQueryStock11(QWidget *parent)
    : QueryGridWindow(
          {.formName = QStringLiteral("frmAQueryStock11"),
           .caption = QStringLiteral("库存呆滞料报表"),
           .runRight = QStringLiteral("Aap087"),
           .dateColumn = QStringLiteral("q.F_LastDay"),
           .ranges = {{QStringLiteral("仓库代码"), QStringLiteral("q.F_PlaceID")},
                      {QStringLiteral("物料从"), QStringLiteral("q.F_ItemNo")},
                      {QStringLiteral("物料子类"), QStringLiteral("e.F_ChildType")}},
           .select = QStringLiteral("select q.F_ItemNo as `物料代码`, e.F_ItemName as `物料名称`, "
                                    "e.F_ChildType as `物料子类`, q.F_PlaceID as `仓库储位`, "
                                    "w.F_PlaceName as `储位名称`, q.F_StockQty as `库存数量`, "
                                    "q.F_LastDay as `最后来料日期` from t_wstockqtyi q "
                                    "join t_eitem e on e.F_ItemNo = q.F_ItemNo "
                                    "join t_wplace w on w.F_PlaceID = q.F_PlaceID"),
           .dateCaption = QStringLiteral("日期小于"),
           .cutOffDays = 90,
           .filterBox = frame::FilterBox{QStringLiteral("chkStock0"),
                                         QStringLiteral("隐藏零库存"),
                                         {QStringLiteral("q.F_StockQty > ?"), {0}}}},
          parent)
{
}

} // namespace stockapp
