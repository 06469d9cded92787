/*
 * Takes a quantity off the MRP figures of a batch and item, going to the component row in T_PMrpi
 * only when no product row in T_PMrph was changed.
 */
#include "MrpCorrectingStore.h"

namespace purchstore {

void MrpCorrectingStore::lowerMrpQuantities(const QVariant &prodNo, const QString &itemNo,
                                            double qty)
{
    // No floor applies: 5 off a need of 3 leaves -2.
    const qe::db::Cursor planned =
        exec({QStringLiteral("update T_PMrph set F_NeedQty = F_NeedQty - ?, "
                             "F_PlanPurQty = F_PlanPurQty - ? "
                             "where F_ProdNo = ? and F_ItemNo = ? limit 1"),
              {qty, qty, prodNo, itemNo}});
    if (planned.numRowsAffected() > 0)
        return;
    exec({QStringLiteral("update T_PMrpi set F_RequestQty = F_RequestQty - ? "
                         "where F_ProdNo = ? and F_ItemNo = ? limit 1"),
          {qty, prodNo, itemNo}});
}

} // namespace purchstore
