#pragma once

#include "../Soak.h"

// The soak's window mode: workstation processes drive the sales-order, stock-in and shipping
// windows as clerks do, offscreen, against one server, while the server and some workstations
// may be killed; then the stored books are held against what every window held at Save.
namespace soak::desk {

// What the windows work on, beside the arrangement of the posting soak (its customers, sales
// orders, batches and stock): every customer made orderable (salesman, terms, tax group,
// price list, delivery), every item sellable and priced, the places named, supplier S1 with
// approved purchase orders, and user U1 with every right of the three windows.
struct Desk {
    static constexpr int purchaseOrders = 4;
    static constexpr double purchased = 4000;
    static qint64 purchaseOrder(int k) { return 7000 + k; }
    static QString purchasedItem(int k) { return Arrangement::item(1, k); }
    // The batches a shipping note ships: lines 1 to 4 of the customer's sales order; line 1
    // is small, so notes run into what is owed.
    static constexpr int shippedLines = Arrangement::batchLines;
};

int prepare(const Options &o);
int work(const Options &o);
int check(const Options &o);

} // namespace soak::desk
