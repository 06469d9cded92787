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

Statement selectWithinDataRights(bool limited, const QString &kind, const QString &table,
                                 const QString &keyColumn, const QString &userId)
{
    if (!limited)
        return {QStringLiteral("select t.* from %1 t").arg(table)};
    return {QStringLiteral("select t.* from %1 t join t_dataright r on r.F_ModuleID = ? "
                           "and r.F_RightID = t.%2 and r.F_UserID = ?")
                .arg(table, keyColumn),
            {kind, userId}};
}

} // namespace qe::db
