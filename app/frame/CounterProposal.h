#pragma once

#include "records/core/SysRecords.h"

#include <QString>

namespace frame {

// A new document's number as the day's counter proposes it: the day's first (yyyymmdd001, the
// counter's number) when numberedToday says no document is numbered today (1), the counter's
// number + 1 when some are (2); empty after an error (0) or without a counter number, so the
// number field stays as it was.
inline QString counterProposal(const core::clsSItemNo &counter, qint16 numberedToday)
{
    if (counter.No <= 0)
        return {};
    if (numberedToday == 1)
        return QString::number(counter.No, 'f', 0).rightJustified(11, u'0');
    if (numberedToday == 2)
        return QString::number(counter.No + 1, 'f', 0);
    return {};
}

} // namespace frame
