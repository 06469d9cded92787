#pragma once

#include "platform/runtime/Record.h"

#include <algorithm>

namespace frame {

// The report grids count their rows in a 16-bit signed counter: a result lists its first
// 32,766 rows, and the row after them (the 32,767th) overflows the counter.
struct RowCounter {
    static constexpr int MostRows = 32766;

    // How many of `arriving` rows after `shown` ones the counter still takes.
    static int taken(int shown, int arriving) { return std::clamp(MostRows - shown, 0, arriving); }
    // The overflow as the error box tells it.
    static QString overflowText() { return qe::dispatchErrorText(qe::DispatchError::Overflow); }
};

} // namespace frame
