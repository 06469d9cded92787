#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"
#include "records/core/PlanRecords.h"
#include "records/core/StockRecords.h"

namespace planstore {

// The MRP header of each order batch (T_PMrph) and the MRP run that writes it with the
// batch's material lines and stock reservations.
class clsDataPMrph : public qe::db::Store {
public:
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
