#pragma once

#include "platform/runtime/Record.h"

#include <QStringList>

// Helpers for round trips of whole records through their tables.
namespace engtest {

// Puts a value of its own into every stored property, small enough for any column, so a
// round trip shows each column landing in its own property. Dates carry a time of day.
inline void fillDistinct(qe::Record &record, int seed)
{
    for (const qe::Property &p : record.recordType().properties()) {
        if (!p.hasColumn())
            continue;
        const int n = seed * 100 + p.index;
        QVariant value;
        switch (p.kind) {
        case qe::Kind::Text:
            value = QStringLiteral("t%1").arg(n);
            break;
        case qe::Kind::Double:
            value = n + 0.5;
            break;
        case qe::Kind::Date:
            value = 40000 + n + 0.25;
            break;
        default:
            value = n;
            break;
        }
        qe::putProperty(record, p.name, value);
    }
}

// The stored properties whose values differ between two records of one class.
inline QStringList differingProperties(const qe::Record &a, const qe::Record &b)
{
    QStringList names;
    for (const qe::Property &p : a.recordType().properties())
        if (p.hasColumn() && p.get(a) != p.get(b))
            names << QString::fromLatin1(p.name);
    return names;
}

} // namespace engtest
