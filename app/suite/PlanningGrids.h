#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace qe::db {
class Cursor;
}
namespace qe::widgets {
class Grid;
}

namespace suiteapp {

// A value as the planning views show it in a cell: a null blank, a date-time at midnight as its
// date, the empty date blank, a number in its general form.
QString cellText(const QVariant &value);

// Appends the rows a cursor reads to a grid, column j of the result into column j + 1, each
// row handed to decorate (the grid row and the cursor) once written, and widens the columns to
// their texts; the number of rows.
int appendResult(qe::widgets::Grid &grid, qe::db::Cursor &rows,
                 const std::function<void(int row, const qe::db::Cursor &)> &decorate = {});

} // namespace suiteapp
