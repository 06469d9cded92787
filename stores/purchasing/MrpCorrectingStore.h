#pragma once

#include "platform/db/Store.h"

namespace purchstore {

// A store whose changes to purchase orders carry over into the MRP quantities of the order
// batches: what is no longer to be bought comes off the batch's need and planned purchase.
class MrpCorrectingStore : public qe::db::Store {
protected:
    // Lowers the MRP quantities of the batch and item by qty (a negative qty raises them):
    // F_NeedQty and F_PlanPurQty of its T_PMrph row, or, when it has none, F_RequestQty of its
    // T_PMrpi row; nothing when it has neither. Only the first matching row changes. Relative
    // statements, so corrections from several workstations all count. Throws DbError.
    void lowerMrpQuantities(const QVariant &prodNo, const QString &itemNo, double qty);
};

} // namespace purchstore
