#pragma once

#include "platform/db/Statement.h"

#include <optional>

namespace planstore {

// The purchase lookups of the MRP tables: the rows of a table whose quantity still to buy is
// above 0 and whose batch is open (its order requirement's status set and neither closed nor
// cancelled), within bounds on a column of the batch's order requirement. boundMode: 1 both
// bounds, 2 the lower only, 3 the upper only, 4 none; another mode gives no statement. A
// non-empty item text narrows to the rows whose item contains it, with '%' and '_' as wildcards.
std::optional<qe::db::Statement> stillToBuy(const QString &table, const QString &quantity,
                                            const QString &boundColumn, const QVariant &low,
                                            const QVariant &high, qint16 boundMode,
                                            const QString &itemNo = {});

} // namespace planstore
