#pragma once

#include "platform/db/Store.h"
#include "records/core/PurchRecords.h"

namespace purchstore {

// The purchase order lines T_CPuri, keyed by order number and line number. Full reads give a
// null tax kind or delivery mode as "0".
class clsDataCPuri : public qe::db::Store {
public:
    // Rewrites every column but the key from the record: 1 done, 0 the order has no line,
    // 2 error (a line number the order lacks included).
    qint16 UpdateRecord(core::clsCPuri &objEntCPuri);
    // 1 every line of the order closed (or none at all), 0 some other, 2 error.
    qint16 QueryForStatus(core::clsCPurh &Entity);
    // Appends the order's lines of the item: 1 some, 0 none, 2 error.
    qint16 QueryForUpdate(QList<core::clsCPuri> &colCPuri, core::clsCPuri &Entity);
    // Currency, price, row discount and tax rate of a line of the order and item:
    // 1 found, 0 none, 2 error.
    qint16 QueryForInStock2(core::clsCPuri &Entity);
    // Adds the ordered quantities of the item's lines with and without a batch and their
    // spare quantities to what the caller passes: 1 some line, 0 none, 2 error.
    qint16 QueryForInStock(double &dblProd, double &dblReq, core::clsCPuri &Entity, double &dblBk);
    // 1 deleted, 2 no such line, 0 error.
    qint16 DeleteRecord(core::clsCPuri &objEntCPuri);
    // 1 added, 2 the line exists (nothing written), 0 error.
    qint16 AddRecord(core::clsCPuri &objEntCPuri);
    // Appends every line of the order in line-number order: 1 some, 0 none, 2 error.
    qint16 QueryByPurNo(QList<core::clsCPuri> &colCPuri, core::clsCPurh &objEntCPurh);
    // Totals of the item's open lines: 1 some open, 3 only lines not open (totals 0),
    // 0 the item is not on the order, 2 error.
    qint16 QueryItemNo(core::clsCPuri &Entity);
    // Key, currency, price, row discount, tax rate and rate of a line of the order and item:
    // 1 found, 0 none, 2 error.
    qint16 QueryPriceAndCurrencyID(core::clsCPuri &Entity);
    // Recomputes the order's line amounts and its header totals: 1 done, 0 error.
    qint16 UpdateFCorLC(double &PurNo);
    // Derives every order's received quantities and line and header statuses from the
    // stock-in and purchase-return lines: 1 done, 0 error.
    qint16 UpdateSendQtyAndStatus();
};

} // namespace purchstore
