#pragma once

#include "platform/db/Store.h"

namespace stockstore {

// What the look-ups of places, keepers and issuers select by: each text narrows the selection
// to the rows whose identifier or name holds it anywhere ('%' and '_' wildcards); the texts are
// joined with "and", and none selects every row.
struct IdNameFilter {
    enum class Field { ID, Name };
    struct Contains {
        Field field;
        QString text;
    };
    QList<Contains> texts;

    // The select of every column of the table, narrowed to the filter's rows.
    qe::db::Statement selection(const QString &table, const QString &idColumn,
                                const QString &nameColumn) const;
};

} // namespace stockstore
