#pragma once

#include <QString>

namespace frame {

// The heading of a report grid's column that the statement heads by its name: the caption the
// program gives that column of the table it is read from (empty: a computed column), or that
// column name in every table (names compared without regard to case), or an empty text for a
// name without one, such as a column the statement already names by its heading.
QString reportHeading(const QString &table, const QString &column);

} // namespace frame
