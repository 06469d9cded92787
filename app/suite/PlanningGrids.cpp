/*
 * Turns database values into cell text and appends a cursor's rows below those a grid already has.
 */
#include "PlanningGrids.h"

#include "platform/db/Cursor.h"
#include "platform/runtime/NumberText.h"
#include "platform/widgets/Grid.h"

#include <QDateTime>
#include <QSqlRecord>

#include <functional>

namespace suiteapp {

QString cellText(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.metaType().id() == QMetaType::QDateTime ||
        value.metaType().id() == QMetaType::QDate) {
        const QDateTime at = value.toDateTime();
        // 1899-12-30 is day zero of OLE dates and stands for no date here.
        if (at.date() == QDate(1899, 12, 30))
            return {};
        // 2024-05-01 00:00 shows as 2024-05-01, and 08:30 that day as 2024-05-01 08:30:00.
        return at.time() == QTime(0, 0) ? at.date().toString(Qt::ISODate)
                                        : at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    if (value.metaType().id() == QMetaType::Double)
        return qe::numberText(value.toDouble());
    return value.toString();
}

int appendResult(qe::widgets::Grid &grid, qe::db::Cursor &rows,
                 const std::function<void(int, const qe::db::Cursor &)> &decorate)
{
    int count = 0;
    const int columns = rows.record().count();
    while (rows.next()) {
        const int row = grid.maxRows() + 1;
        grid.setMaxRows(row);
        // Result columns beyond the grid's last are not shown, but decorate can still read them
        // from the cursor.
        for (int c = 0; c < columns && c < grid.maxCols(); ++c)
            grid.setText(row, c + 1, cellText(rows.value(c)));
        // Called after the texts are in, so it may overwrite them.
        if (decorate)
            decorate(row, rows);
        ++count;
    }
    return count;
}

} // namespace suiteapp
