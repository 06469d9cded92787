#pragma once

#include "platform/db/Store.h"

#include <optional>

namespace stockstore {

// The stock of an item at a place (T_WStockQtyi) as a posting decides on it: read inside the
// posting's transaction with the row locked to its end, so what another workstation committed
// up to now counts and nothing moves the row before the posting is done. Throws on an error.
class PlaceStock : public qe::db::Store {
public:
    // The place's stock of the item; none when the place holds no row for it.
    std::optional<double> locked(const QString &itemNo, const QString &placeId);
    // Both sides to six decimals, as the windows compare stock.
    static bool covers(double stock, double wanted);
};

} // namespace stockstore
