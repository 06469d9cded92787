#pragma once

#include "platform/db/Row.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace shell {

// A note's lines as they are stored now (the one of that line key alone, when given), the
// last first, read locking inside the caller's transaction and each handed to take: another
// workstation may have changed them, or deleted them with their note, since the note was
// shown, so what a delete gives back is what these hold. A line is known by its line number
// F_No unless its table keys it by another column (an order's lines by their batch). Tables
// and columns are the program's own names and are refused unless they are plain identifiers.
// Errors reach the caller.
void StoredLinesNow(const QString &lineTable, const QString &column, double number,
                    const std::optional<QVariant> &lineNo,
                    const std::function<void(const qe::db::Row &)> &take,
                    const QString &keyColumn = QStringLiteral("F_No"));
template <class Line>
QList<Line> StoredLinesNow(const QString &lineTable, const QString &column, double number,
                           const std::optional<QVariant> &lineNo = {},
                           const QString &keyColumn = QStringLiteral("F_No"))
{
    QList<Line> stored;
    StoredLinesNow(
        lineTable, column, number, lineNo,
        [&stored](const qe::db::Row &row) {
            Line line;
            row.fill(line);
            stored.append(line);
        },
        keyColumn);
    return stored;
}

} // namespace shell
