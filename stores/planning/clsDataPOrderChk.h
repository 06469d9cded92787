#pragma once

#include "platform/db/Store.h"
#include "records/core/PlanRecords.h"
#include "records/core/SalesRecords.h"

#include <optional>
#include <utility>

namespace planstore {

// What the sales-order-line finder narrows its list by; every field left empty adds nothing.
struct SalesLineFilter {
    QString orderNoContains;
    QString prodNoContains;
    QString itemNoContains;
    QString custNoContains;
    QString cOrderNoContains;
    std::optional<QDate> orderDateFrom; // order dates from and to, days included
    std::optional<QDate> orderDateTo;
};

// The order review sheet of each batch (T_POrderChk), which seven departments sign, and the
// numbering of the batches themselves when a sales order is transferred to review.
class clsDataPOrderChk : public qe::db::Store {
public:
    // BkQty: the spare quantity of the line carrying the batch; OrdQty: the item's stock on
    // hand. 1 line found, 0 no line or error.
    qint16 QueryBOrderiBkQty(core::clsBOrderi &Entity);
    // Whether the item has any bill-of-materials line, approved or not: 1 yes, 0 no or error.
    qint16 JudgeExits(const QString &GoodsNo);
    // Writes the department's block of sign-off columns; 1 also for a name outside the seven
    // and for a batch without a sheet, 0 error.
    qint16 UpdateRecord(core::clsPOrderChk &Entity, const QString &stypeName);
    // Fills every property from the batch's sheet (undecided yes/no columns read 2); 0 always.
    qint16 QueryAll(core::clsPOrderChk &Entity, double ProdNo);
    // The batch's sheet as stored now, read locking inside the caller's transaction: 1 found,
    // 0 none or error.
    qint16 QueryForUpdate(core::clsPOrderChk &Entity, double ProdNo);
    // The eight order columns of the batch's sheet: 1 found, 2 none, 0 error.
    qint16 QueryProdNoView(core::clsPOrderChk &Entity);
    // The twelve newest months with batches, as numbers yyyymm; 0 always.
    qint16 QueryMonthDate(QList<core::clsPOrderChk> &objColl);
    // Every batch number, highest first; 0 always.
    qint16 QueryProdNo(QList<core::clsPOrderChk> &objColl);
    // Transfers an approved sales order: numbers one batch per line (the server's month
    // yyyymm, then the month's highest + 1, or 1 in LenInt digits for the month's first),
    // adds its sheet, stamps the batch on the line and marks the order transferred, all in
    // one transaction. 1 done, 2 the order is transferred already, 3 its check or approval
    // is withdrawn, 4 the order is no longer stored, 0 no lines, a width outside 2 to 5, or
    // error.
    qint16 AddRecord(const QList<core::clsBOrderi> &objColl, const QString &OrderNo,
                     const QString &CustNo, const QString &CorderNo, qint16 LenInt);
    // The number of a batch made without a sales order (a production notice's own, a hand-typed
    // outsourcing line's): the largest batch whose first six digits are the server's month
    // yyyymm, plus one, or yyyymm0001 for the month's first; the sequence grows in place as a
    // transfer's does. The month's sheets stay locked to the end of the caller's transaction,
    // so another workstation numbers after it.
    double NextOwnProdNo();
    // Sales-order lines with their headers: Tabler carries the batch, Checker the item.
    // 1 rows, 0 none or error.
    qint16 QureyDatabase(const SalesLineFilter &filter, QList<core::clsBOrderh> &objColl);
    // The salesman of the order one of whose lines carries the batch in OrderNo: 1 found,
    // 0 none or error.
    qint16 QuerySalerID(core::clsBOrderh &Entity);

private:
    // The server's month yyyymm and the month's highest batch, null when it has none yet.
    std::pair<QString, QVariant> monthsHighest();
};

} // namespace planstore
