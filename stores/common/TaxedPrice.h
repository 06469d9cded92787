#pragma once

#include "platform/runtime/NumberText.h"

namespace storecommon {

// The unit price a statement line takes from its order line: the price less the row discount,
// with the tax, both in percent; kept as the program keeps a figure, so 5000 at 13% tax is
// stored as 5650 and not as the 5649.999999999999 of the bare arithmetic.
inline double taxedPrice(double price, double disPerRow, double tax)
{
    return qe::figure((1 - disPerRow / 100) * price * (1 + tax / 100));
}

// The amount of a quantity at a unit price, kept as a figure.
inline double amountAt(double qty, double price)
{
    return qe::figure(qty * price);
}

} // namespace storecommon
