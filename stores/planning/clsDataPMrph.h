#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PlanRecords.h"
#include "records/core/SalesRecords.h"
#include "records/core/StockRecords.h"

#include <optional>

namespace planstore {

// What the batch-location window narrows its list of headers by; a field left empty adds
// nothing.
struct PMrphFilter {
    std::optional<double> prodNoFrom; // batch numbers from and to, bounds included
    std::optional<double> prodNoTo;
    QString itemNoContains;
};

// The MRP header of each order batch (T_PMrph) and the MRP run that writes it with the
// batch's material lines and stock reservations.
class clsDataPMrph : public qe::db::Store {
public:
    // The sales order that carries the batch: OrderNo, OrderDate, CustNo. 1 found, 0 none,
    // 2 error.
    qint16 QueryBOrderhRecordset(core::clsBOrderh &Entity, double ProdNo);
    // The headers the filter selects, in batch order, without their status: 1 rows, 0 none,
    // 2 error.
    qint16 QueryPMrphRecordset(QList<core::clsPMrph> &objColl, const PMrphFilter &filter);
    // Status, PlanPurQty and NeedQty of the batch's header: 1 found, 0 none or error.
    qint16 QueryPMrphStatus(core::clsPMrph &Entity);
    // The batch's header, every property: 1 found, 0 none, 2 error.
    qint16 QueryByItemNo(core::clsPMrph &objEntPMrph);
    qint16 QueryProdNoRecord(core::clsPMrph &Entity);
    // Rewrites every column of the batch's header: 1 done, 2 no header (nothing written),
    // 0 error.
    qint16 UpdateRecord(core::clsPMrph &Entity);
    // The twelve newest months (yyyymm in ProdNo) that have headers: 1, also for none; 2 error.
    qint16 QueryMonthDate(QList<core::clsPMrph> &objColl);
    // Every header's ProdNo and ItemNo, highest batch first: 1, also for none; 2 error.
    qint16 QueryProdNo(QList<core::clsPMrph> &objColl);
    // The order requirement's status of the batch, 5 when it has none: 1 found, 0 none,
    // 2 error.
    qint16 QueryStatus(core::clsPOrder &Entity);
    // Headers of open batches still to buy, by batch number or by delivery date; intCnt 1 both
    // bounds, 2 the lower, 3 the upper, 4 none. 1 rows, 0 none or another intCnt, 2 error.
    qint16 QueryByIDForPur(QList<core::clsPMrph> &colPMrph, double dblStart, double dblEnd,
                           qint16 intCnt, const QString &strItemNo);
    qint16 QueryByDeliverDate(QList<core::clsPMrph> &colPMrph, const qe::OleDate &datStart,
                              const qe::OleDate &datEnd, qint16 intCnt);

    // The MRP run, in one transaction: the product's position and reservation, then one line
    // per child (a part listed twice is netted once on its summed requirement) with its
    // reservation. 1 header and lines written, 0 header already there (nothing written),
    // no children (header and reservation written) or error (nothing written).
    qint16 AddRecord1(core::clsPMrph &Entity, QList<core::clsEBom> &objCollD);
    // Rewrites the quantities of an existing header: 1 done, 0 no header (no message) or error.
    qint16 AddRecord(core::clsPMrph &Entity);
    // The position of the record's item in its batch; 1 done, 0 error.
    qint16 CalcPosition(const core::clsPMrph &Entity, double &openPurchases, double &freeStock,
                        double &taken, double &orderQty, double &netRequirement,
                        double &plannedPurchase, double &onHand, double &safetyStock);
    // The MRP window's recalculation (nothing written): 1 done, 0 no header (no message) or
    // error.
    qint16 AccountData(const core::clsPMrph &Entity, double &C1, double &A, double &P, double &M,
                       double &K, double &S, double &SQ, double &AT, double &BN, double &ATi);
    // Books (or corrects) the batch's reservation of free stock; stock not tied to a batch
    // moves by what the reservation really takes, so none is created or lost. 1 done, 0 error.
    qint16 BookReservation(const core::clsWStockQtys &Entity);

    struct Booking;

private:
    struct Position;
    struct Order;
    Order orderOf(double prodNo);
    QList<Position> positionsOf(double prodNo, const QStringList &items);
    double onHandOf(const QString &item);
    void book(double prodNo, const QString &item, double quantity);
    void writeBookings(double prodNo, const QList<Booking> &bookings);
    void lockTotals(const QStringList &items);
};

} // namespace planstore
