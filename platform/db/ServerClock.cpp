#include "ServerClock.h"

#include "DbError.h"
#include "clsDbConnection.h"
#include "platform/runtime/Kinds.h"

#include <QSqlQuery>

namespace qe::db {

namespace {

OleDate ask(const QSqlDatabase &db, const char *sql)
{
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(sql)) || !q.next())
        throw DbError::fromSql(q.lastError());
    return kinds::dateFromDb(q.value(0));
}

OleDate ask(const char *sql)
{
    clsDbConnection connection;
    connection.Open();
    return ask(connection.Connection(), sql);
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

OleDate GetServerDate(const QSqlDatabase &db)
{
    return ask(db, "select curdate()");
}

OleDate GetServerTime(const QSqlDatabase &db)
{
    return ask(db, "select now()");
}

} // namespace qe::db
