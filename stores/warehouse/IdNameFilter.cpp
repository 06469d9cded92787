/*
 * Turns the filter's texts into one select, adding a contains condition on the identifier or name
 * column for each of them.
 */
#include "IdNameFilter.h"

namespace stockstore {

qe::db::Statement IdNameFilter::selection(const QString &table, const QString &idColumn,
                                          const QString &nameColumn) const
{
    qe::db::Conditions c;
    for (const Contains &t : texts)
        c.contains(t.field == Field::ID ? idColumn : nameColumn, t.text);
    return c.appliedTo(QStringLiteral("select * from %1").arg(table));
}

} // namespace stockstore
