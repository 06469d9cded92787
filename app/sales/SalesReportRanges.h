#pragma once

#include "app/frame/QueryGridWindow.h"

namespace salesapp {

// The from/to rows of every sales report: the customer on the header, the item on the line and
// the salesman on the header.
inline const QList<frame::RangeCriterion> salesReportRanges = {
    {QStringLiteral("客户"), QStringLiteral("h.F_CustNo")},
    {QStringLiteral("物料从"), QStringLiteral("i.F_ItemNo")},
    {QStringLiteral("业务员"), QStringLiteral("h.F_SalerID")}};

} // namespace salesapp
