/*
 * Answers whether a user has rights rows of a kind and builds the SQL that applies them.
 * selectWithinDataRights does not query for that answer but takes it as `limited`.
 */
#include "DataRights.h"

#include "Connection.h"
#include "Cursor.h"

namespace qe::db {

bool limitedByDataRights(const QString &kind, const QString &userId)
{
    return Connection::ofThread()
        .exec({QStringLiteral("select 1 from t_dataright where F_ModuleID = ? and F_UserID = ? "
                              "limit 1"),
               {kind, userId}})
        .next();
}

Statement joinDataRights(const QString &kind, const QString &column, const QString &userId)
{
    // A placeholder cannot stand for a column name, so `column` is put into the text as it is.
    return {QStringLiteral(" join t_dataright r on r.F_ModuleID = ? and r.F_RightID = %1 "
                           "and r.F_UserID = ?")
                .arg(column),
            {kind, userId}};
}

Statement selectWithinDataRights(bool limited, const QString &kind, const QString &table,
                                 const QString &keyColumn, const QString &userId)
{
    Statement select{QStringLiteral("select t.* from %1 t").arg(table)};
    if (limited) {
        // The join's two values come first; values of an added "where" must be appended after
        // them.
        const Statement join = joinDataRights(kind, QStringLiteral("t.") + keyColumn, userId);
        select.sql += join.sql;
        select.params = join.params;
    }
    return select;
}

} // namespace qe::db
