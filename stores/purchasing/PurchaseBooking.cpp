/*
 * Moves the quantity of a purchase-order line between what planning still wants bought and what is
 * ordered. For a line with a batch, book lowers the product row in T_PMrph and the component rows
 * in T_PMrpi and sets their statuses; giveBack raises them again. For a line with a requisition,
 * F_PurQtySum moves the opposite way. On a re-save the stored lines are given back before the new
 * ones are booked.
 */
#include "PurchaseBooking.h"

namespace purchstore {

namespace {

// A batch's component rows that are neither covered (2) nor closed (3) keep it open.
const QString openComponents = QStringLiteral(
    "exists (select 1 from T_PMrpi c where c.F_ProdNo = ? and c.F_Status not in (2, 3))");

// The batch's component row of the line's item, as the occasion compares the item.
QString componentOf(PurchaseBooking::Occasion occasion)
{
    return occasion == PurchaseBooking::Occasion::Resave
               ? QStringLiteral("F_ProdNo = ? and binary F_ItemNo = ?")
               : QStringLiteral("F_ProdNo = ? and F_ItemNo = ?");
}

} // namespace

void PurchaseBooking::book(const BookedLine &line, Occasion occasion)
{
    const qint64 batch = qint64(line.prodNo);
    // MySQL evaluates the assignments from left to right, so F_Status sees the lowered
    // F_PlanPurQty: 100 less 60 leaves 40 and status 1, a further 40 leaves 0 and status 2 if no
    // component is open. The batch is bound twice because openComponents has a placeholder of its
    // own ahead of the where clause.
    if (batch != 0) {
        // The line buys the batch's product itself (the item compared exactly).
        exec({QStringLiteral("update T_PMrph set F_NeedQty = greatest(F_NeedQty - ?, 0), "
                             "F_PlanPurQty = greatest(F_PlanPurQty - ?, 0), "
                             "F_Status = if(F_PlanPurQty <> 0 or %1, 1, 2) "
                             "where F_ProdNo = ? and binary F_ItemNo = ?")
                  .arg(openComponents),
              {line.qty, line.qty, batch, batch, line.itemNo}});
        // The component quantity has no floor: 10 less 12 gives -2, which is not above 0 and so
        // gets status 2. The row count decides whether the product is looked at again, since its
        // status above was set before this change.
        const int components =
            exec({QStringLiteral("update T_PMrpi set F_RequestQty = F_RequestQty - ?, "
                                 "F_Status = if(F_RequestQty > 0, 1, 2) where %1")
                      .arg(componentOf(occasion)),
                  {line.qty, batch, line.itemNo}})
                .numRowsAffected();
        // A product with nothing left to buy and no open component is covered.
        if (components > 0)
            exec({QStringLiteral("update T_PMrph set F_Status = 2 where F_ProdNo = ? and "
                                 "F_PlanPurQty = 0 and not %1")
                      .arg(openComponents),
                  {batch, batch}});
    }
    if (qint64(line.reqNo) != 0)
        exec({QStringLiteral("update T_MReqBuyi set F_PurQtySum = F_PurQtySum + ? "
                             "where F_ReqNo = ? and F_ItemNo = ?"),
              {line.qty, qint64(line.reqNo), line.itemNo}});
}

void PurchaseBooking::giveBack(const BookedLine &line, Occasion occasion)
{
    const qint64 batch = qint64(line.prodNo);
    // Goes into both statements below as a further assignment, so on a re-save the rows are open
    // before book works their statuses out afresh.
    const QString reopen =
        occasion == Occasion::Resave ? QStringLiteral(", F_Status = 1") : QString();
    if (batch != 0) {
        exec({QStringLiteral("update T_PMrph set F_NeedQty = F_NeedQty + ?, "
                             "F_PlanPurQty = F_PlanPurQty + ?%1 "
                             "where F_ProdNo = ? and binary F_ItemNo = ?")
                  .arg(reopen),
              {line.qty, line.qty, batch, line.itemNo}});
        exec({QStringLiteral("update T_PMrpi set F_RequestQty = F_RequestQty + ?%1 where %2")
                  .arg(reopen, componentOf(occasion)),
              {line.qty, batch, line.itemNo}});
    }
    if (qint64(line.reqNo) != 0)
        exec({QStringLiteral("update T_MReqBuyi set F_PurQtySum = F_PurQtySum - ? "
                             "where F_ReqNo = ? and F_ItemNo = ?"),
              {line.qty, qint64(line.reqNo), line.itemNo}});
}

} // namespace purchstore
