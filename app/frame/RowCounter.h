#pragma once

#include "platform/runtime/Record.h"
#include "platform/ui/StepFailed.h"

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

    // The lists sized to a whole result before they are filled hold its count in the same
    // counter: a result of more than 32,767 items overflows it, the handler stops with the
    // overflow error, and the list stays as it was emptied.
    static constexpr int MostCounted = 32767;
    static void count(qsizetype items)
    {
        if (items > MostCounted)
            throw qe::ui::StepFailed(overflowText());
    }
};

} // namespace frame
