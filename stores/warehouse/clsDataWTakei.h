#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The material issue note lines T_WTakei, keyed by note and line number, and what the notes
// of an order batch asked for, were issued and over-requisitioned of an item.
class clsDataWTakei : public qe::db::Store {
public:
    // Fills the line TakeNo and No name: 1 found, 0 none, 2 error.
    qint16 QueryByID(core::clsWTakei &objEntWTakei);
    // The issued quantity of item strItemNo over every note of batch dblProdNo into
    // dblAllowQty: 1 lines found, 0 none (sum 0), 2 error.
    qint16 QuerySumAllowQty(double &dblAllowQty, double dblProdNo, const QString &strItemNo);
    // Rewrites the whole line: 1 done, 2 no such line, 0 error.
    qint16 UpdateRecord(core::clsWTakei &Entity);
    // The requested and the over-requisitioned quantity of item strItemNo over every note of
    // batch dblProdNo: 1 lines found, 0 none (sums 0), 2 error.
    qint16 QueryByProdNo(double &dblAlreadySum, double &dblOverSum, double dblProdNo,
                         const QString &strItemNo);
    // Deletes the lines of the note: 1 some deleted, 0 the note had none, 2 error (none
    // deleted).
    qint16 DeleteByTakeNo(core::clsWTakeh &objEntWTakeh);
    // Appends the lines of the note, in line order: 1 some, 0 none, 2 error.
    qint16 QueryByTakeNo(QList<core::clsWTakei> &colWTakei, core::clsWTakeh &objEntWTakeh);
    // 1 added, 2 the note has that line number (nothing written), 0 error.
    qint16 AddRecord(core::clsWTakei &Entity);
    // Books the warehouse's issue of the line, all or nothing: the line is rewritten (added
    // when not stored) and the place's stock falls by what the issue adds to the stored line
    // (the whole quantity for a new line or a line moved to another place or item, whose
    // former item and place get the stored quantity back); with freeStock, the item's free
    // stock falls by the change of a stored line (a line of another item gives the former
    // item its quantity back and takes the whole from the new one), never below 0. With the
    // line and the stock row locked, the place must hold that increase, unless it holds the
    // whole quantity: 1 booked, 3 the place holds too little, 4 the place has no stock of the
    // item (nothing written, no message), 0 error.
    qint16 IssueRecord(core::clsWTakei &Entity, bool freeStock);

private:
    // The sums of the batch's lines of the item, 0 when it has none: 1 lines found, 0 none.
    // Throws DbError.
    qint16 sumsOf(double dblProdNo, const QString &strItemNo, double &allowed, double &asked,
                  double &over);
};

} // namespace stockstore
