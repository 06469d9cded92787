/*
 * Reads an item's stock at a place under a row lock and compares quantities after rounding.
 */
#include "PlaceStock.h"

#include "platform/runtime/Kinds.h"

#include <cmath>

namespace stockstore {

std::optional<double> PlaceStock::locked(const QString &itemNo, const QString &placeId)
{
    qe::db::Cursor q = exec({QStringLiteral("select F_StockQty from T_WStockQtyi "
                                            "where F_ItemNo = ? and F_PlaceID = ? for update"),
                             {itemNo, placeId}});
    if (!q.next())
        return std::nullopt;
    return qe::kinds::doubleFromDb(q.value(0));
}

bool PlaceStock::covers(double stock, double wanted)
{
    // Sums of doubles drift: 0.1 + 0.2 exceeds 0.3 unrounded, yet both round to 0.3, so the stock
    // covers it.
    const auto round6 = [](double v) { return std::round(v * 1e6) / 1e6; };
    return round6(wanted) <= round6(stock);
}

} // namespace stockstore
