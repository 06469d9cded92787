#include "ServerClock.h"

#include "DbError.h"
#include "clsDbConnection.h"
#include "platform/runtime/Kinds.h"

#include <QSqlQuery>

namespace qe::db {

namespace {

OleDate ask(const char *sql)
{
    clsDbConnection connection;
    connection.Open();
    QSqlQuery q(connection.Connection());
    if (!q.exec(QString::fromLatin1(sql)) || !q.next())
        throw DbError::fromSql(q.lastError());
    return kinds::dateFromDb(q.value(0));
}

} // namespace

OleDate GetServerDate()
{
    return ask("select curdate()");
}

OleDate GetServerTime()
{
    return ask("select now()");
}

} // namespace qe::db
