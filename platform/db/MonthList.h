#pragma once

#include "Store.h"

namespace qe::db {

// The month lists of the document trees: from a query of distinct months "yyyy-mm" (column
// m), the twelve newest, each as its first day in the date column named.
inline Statement newestMonths(const Statement &months, const QString &dateColumn)
{
    return {QStringLiteral("select cast(concat(m,'-01') as date) as %1 from (%2) x "
                           "order by m desc limit 0,12")
                .arg(dateColumn, months.sql),
            months.params};
}

} // namespace qe::db
