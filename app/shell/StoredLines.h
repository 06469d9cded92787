#pragma once

#include "platform/db/Row.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <optional>

namespace shell {

// A note's lines as they are stored now (the one of that line key alone, when given), the
// last first, read locking inside the caller's transaction and each handed to take: another
// workstation may have changed them, or deleted them with their note, since the note was
// shown, so what a delete gives back is what these hold. The lines are told apart by their
// line number F_No, or by the column a note keys its lines by otherwise (its item F_ItemNo).
// Table and columns are the program's own names and are refused unless they are plain
// identifiers. Errors reach the caller.
void StoredLinesNow(const QString &lineTable, const QString &column, double number,
                    const std::optional<QVariant> &lineNo,
                    const std::function<void(const qe::db::Row &)> &take,
                    const QString &lineKey = QStringLiteral("F_No"));
template <class Line>
QList<Line> StoredLinesNow(const QString &lineTable, const QString &column, double number,
                           const std::optional<QVariant> &lineNo = {},
                           const QString &lineKey = QStringLiteral("F_No"))
{
    QList<Line> stored;
    StoredLinesNow(
        lineTable, column, number, lineNo,
        [&stored](const qe::db::Row &row) {
            Line line;
            row.fill(line);
            stored.append(line);
        },
        lineKey);
    return stored;
}

// Whether the line a row was shown from is still among the lines stored now: a line under
// the shown line's number F_No that same finds to hold what the shown one held (its order,
// batch, item, source). After another workstation deleted a line and the rest moved up, the
// number names another line, which a row must neither delete nor be written over.
template <class Line, class Same>
bool ShownLineStoredNow(const QList<Line> &storedNow, const Line &shown, const Same &same)
{
    return std::any_of(storedNow.cbegin(), storedNow.cend(),
                       [&](const Line &line) { return line.No == shown.No && same(line, shown); });
}

// Numbers a note's lines 1 to n in the order given, as the lines left after a delete close its
// gap; renumber(line, the number it held) writes a line whose number changes. Each line is found
// by the number it holds, so two lines of one source and place never take the same number.
template <class Line, class Renumber>
void NumberLinesFromOne(QList<Line> &lines, const Renumber &renumber)
{
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString held = lines[i].No;
        lines[i].No = QString::number(i + 1);
        if (lines[i].No != held)
            renumber(lines[i], held);
    }
}

} // namespace shell
