#pragma once

#include "platform/db/Store.h"

namespace purchstore {

// One purchase-order line as its quantity is booked against what planning asked for: the
// batch's MRP rows (T_PMrph for the product, T_PMrpi for its components) and the requisition
// line (T_MReqBuyi). Zero batch or requisition numbers mean the line has none.
struct BookedLine {
    double prodNo = 0;
    double reqNo = 0;
    QString itemNo;
    double qty = 0;
};

// Books and gives back ordered quantities. Every change is one relative statement, so two
// buyers booking the same batch at once both count; callers run it inside the order's
// transaction, so a failed step leaves no quantity half-booked.
class PurchaseBooking : public qe::db::Store {
public:
    // What giving back does to the MRP statuses: a re-saved order opens its rows again, a
    // deleted one leaves them as they were.
    enum class Statuses { Reopen, Keep };

    // The ordered quantity leaves the open MRP quantities (the product's need and planned
    // purchase not below 0) and joins the requisition line's ordered sum; the statuses follow
    // what is still open.
    void book(const BookedLine &line);
    // The reverse of book: the quantity goes back to the MRP rows and leaves the requisition.
    void giveBack(const BookedLine &line, Statuses statuses);
};

} // namespace purchstore
