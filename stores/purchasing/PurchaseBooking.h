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
    // When lines are booked or given back. A tabulation books and a delete gives back against
    // the batch's component row the look-up finds (letter case aside, as the database
    // compares); a re-save gives back the stored lines and books the new ones only against a
    // component row whose item is the line's letter for letter. Giving back on a re-save opens
    // the MRP rows again; on a delete it leaves their statuses as they were.
    enum class Occasion { Tabulation, Resave, Deletion };

    // The ordered quantity leaves the open MRP quantities (the product's need and planned
    // purchase not below 0) and joins the requisition line's ordered sum; the statuses follow
    // what is still open.
    void book(const BookedLine &line, Occasion occasion);
    // The reverse of book: the quantity goes back to the MRP rows and leaves the requisition.
    void giveBack(const BookedLine &line, Occasion occasion);
};

} // namespace purchstore
