#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The lines of outsourced-processing orders T_BOutMakei, one per order and order batch, and
// the quantity look-ups of outsourcing, stock-in and inspection registration.
class clsDataBOutMakei : public qe::db::Store {
public:
    // Appends the lines of the batch on any order, by order number: 1 some, 0 none, 2 error.
    qint16 QueryByProdNo(QList<core::clsBOutMakei> &colBOutMakei, double dblProdNo);
    // Appends the order's lines by batch number, each without its order number; Entity is
    // the working record, left empty when lines were found: 1 some, 0 none, 2 error.
    qint16 QueryBOutMakei(core::clsBOutMakei &Entity, double OrderoutNo,
                          QList<core::clsBOutMakei> &collBOutMakei);
    // Stores a new line (its receipt columns stay at their defaults): 1 done, 0 the order has
    // a line for the batch (nothing written), 2 error.
    qint16 AddRecord(core::clsBOutMakei &Entity);
    // Rewrites the line of order and batch from the record, its keys and receipt included:
    // 1 done, 0 no such line, 2 error.
    qint16 UpdateRecord(core::clsBOutMakei &Entity, double OrderoutNo, double ProdNo);
    // Deletes the order's line of Entity's batch: 1 also when there is none, 2 error.
    qint16 DeleteRecord(double OrderoutNo, core::clsBOutMakei &Entity);
    // The batch's quantity still open for outsourcing into OrdoutQty: order quantity plus
    // spare quantity less every outsourced line of the batch. 1, 2 error.
    qint16 ChkInputCount(core::clsBOutMakei &Entity);
    // The batch's quantity still open for outsourcing as its rows stand under the caller's
    // transaction: order quantity plus spare quantity less the outsourced lines of the batch on
    // every order but orderOutNo. The order requirement, the sales-order lines and the
    // outsourcing lines of the batch stay locked until the transaction ends. Throws DbError.
    double openBesideNow(double prodNo, double orderOutNo);
    // Copies the line of Entity's order and batch: 1 found, 0 none, 2 error.
    qint16 ChkProdNobyOrderOutNo(core::clsBOutMakei &Entity);
    // The source of a pending-inspection line and what is left to register: ProdNo is the
    // source kind (1 manufacturing notice, 2 outsourcing order, 3 purchase order).
    // 1 found with a quantity left, 2 none or nothing left, 0 another kind or error.
    qint16 QueryProdNo(core::clsBOutMakei &clsEntBOutMakei, qint16 ProdNo);

private:
    // The first column of the query's first row as a number, 0 when none or null; throws
    // DbError.
    double firstNumber(const qe::db::Statement &select);
};

} // namespace salesstore
