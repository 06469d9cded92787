#pragma once

#include "platform/db/Store.h"
#include "records/core/PlanRecords.h"

#include <optional>

namespace planstore {

// What the order requirement query narrows its list by; every field left empty adds nothing.
struct POrderFilter {
    QString orderNoContains;   // the sales order number
    QString orderDateContains; // the order date of the batch's sales order
    QString custNoContains;
    QString itemNoContains;
    std::optional<double> prodNoFrom; // batch numbers from and to, bounds included
    std::optional<double> prodNoTo;
};

// The order requirement of each order batch (T_POrder): the hub through which every module
// sees how far an order has come.
class clsDataPOrder : public qe::db::Store {
public:
    // The rows the filter selects, in batch order: 1 rows, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsPOrder> &colPOrder, const POrderFilter &filter);
    // Open outsourcing batches whose outsourcing orders do not yet cover the ordered quantity:
    // 1 rows, 0 none, 2 error.
    qint16 GetALLChkList(QList<core::clsPOrder> &collAllchklist);
    // 1 found, 0 none, 2 error.
    qint16 QueryItem(core::clsPOrder &Entity);
    qint16 CheckCustProdNo(core::clsPOrder &Entity, const QString &CustNo, double ProNo);
    // Adds the row; a cancelled batch (status 2) also cancels its sales-order lines, in the
    // same transaction. 1 done, 0 error.
    qint16 AddRecord(core::clsPOrder &Entity);
    // Rewrites every column but the batch number; 1 done, 0 error (also for a missing row).
    qint16 UpdateRecord(core::clsPOrder &Entity);
    // Books an outsourcing order on the batch; 1 also when no row matches, 0 error.
    qint16 UpdateOrderOutNo(core::clsPOrder &Entity);
    // Element 0 is 0, then the batches of the server's month and the ten before it, newest
    // first: 1 when the table has rows, 0 when it is empty, 2 error.
    qint16 QueryAllProdNo(QList<double> &dblProdNo);
};

} // namespace planstore
