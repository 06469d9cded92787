#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The sales order lines T_BOrderi: a line is known by order number and line number F_No
// ("1", "2" ... as the order window numbers its rows); order batches reach it by F_ProdNo.
// Reads of several lines come back in line order.
class clsDataBOrderi : public qe::db::Store {
public:
    // The spare quantity of the batch's line: 1 found, 0 none, 2 error.
    qint16 QueryBkQty(core::clsBOrderi &Entity);
    // Renumbers the order's lines 1, 2, 3 ... in their line order (always empty).
    QVariant UpdateNo(core::clsBOrderi &Entity);
    // The first line of the order with the item: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsBOrderi &Entity);
    // Every line of the order: 1 deleted, 2 the order has none, 0 error.
    qint16 DeleteAllRecorder(double OrderNo);
    // The first line of the order with the item: 1 deleted, 2 none, 0 error.
    qint16 DeleteBOrderi(core::clsBOrderi &Entityi);
    // The line of OrderNo and No while it still holds ItemNo: 1 deleted, 2 none, 0 error.
    qint16 DeleteLine(core::clsBOrderi &Entity);
    // Appends the order's lines by item, then line; 0 always.
    qint16 QueryAllRecord(QList<core::clsBOrderi> &objColl, double OrderNo);
    // A new line with batch, received, shipped and flag 0: 1 added, 2 the line number is
    // taken (nothing written), empty after an error.
    QVariant AddBOrderi(core::clsBOrderi &Entityi);
    // Rewrites the line of OrderNo and No (never its batch): 1 done, 2 no such line, 0 error.
    qint16 UpdateRecord(core::clsBOrderi &Entity);

    // The order and shipped quantity of the batch's order requirement: 1 found, 0 none,
    // 2 error.
    qint16 QueryOutQtyProdNo(core::clsBOrderi &Entity);
    // The line of the batch, or with ProdNo 0 of order and item; ProdNo stays as given.
    // 1 found, 0 none, 2 error.
    qint16 QueryByProdNo(core::clsBOrderi &Entity);
    // Rewrites that line, its order number included (never batch or line number):
    // 1 done, 0 error or no such line.
    qint16 UpdateRecordByProdNo(core::clsBOrderi &Entity);

    // Per approved, not transferred order and item of its open lines: ordered and spare
    // quantity and, as OutQty, what requisitions already hold; only what is not requisitioned
    // in full. 1 rows appended, 0 none, 2 error.
    qint16 QueryBuyForMreqBuy(QList<core::clsBOrderi> &collAllNeedPurItem);
    // The open lines of the customer's approved orders (OrderNo 0: all of them), with the
    // shipped quantity and spares as OutQty and the returned quantity as InQty.
    // 1 rows appended, 0 none, 2 error.
    qint16 QueryOutForOrder(QList<core::clsBOrderi> &collAllNeedOutItem, const QString &CardCode,
                            double OrderNo);

    // Recomputes the line amounts and the header totals of the order: 1 done, 0 error.
    qint16 UpdateFCorLC(double OrderNo);
};

} // namespace salesstore
