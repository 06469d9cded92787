#include "IdNameFilter.h"

namespace stockstore {

qe::db::Statement IdNameFilter::selection(const QString &table, const QString &idColumn,
                                          const QString &nameColumn) const
{
    qe::db::Statement s{QStringLiteral("select * from %1").arg(table)};
    QStringList parts;
    for (const Contains &t : texts) {
        parts << (t.field == Field::ID ? idColumn : nameColumn) + QStringLiteral(" like ?");
        s.params << qe::db::likeContains(t.text);
    }
    if (!parts.isEmpty())
        s.sql += QStringLiteral(" where ") + parts.join(QStringLiteral(" and "));
    return s;
}

} // namespace stockstore
