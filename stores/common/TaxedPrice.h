#pragma once

namespace storecommon {

// The unit price a statement line takes from its order line: the price less the row discount,
// with the tax, both in percent. Nothing of it is rounded (5000 at 13% tax is the
// 5649.999999999999 of the arithmetic; the windows show it rounded).
inline double taxedPrice(double price, double disPerRow, double tax)
{
    return (1 - disPerRow / 100) * price * (1 + tax / 100);
}

// The amount of a quantity at a unit price, not rounded either.
inline double amountAt(double qty, double price)
{
    return qty * price;
}

} // namespace storecommon
