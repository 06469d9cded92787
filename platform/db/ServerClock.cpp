/*
 * Asks the server for its date or time with a one-row query and converts the single value to an
 * OleDate, either on the thread's connection or on the one a handle belongs to.
 */
#include "ServerClock.h"

#include "Connection.h"
#include "Cursor.h"
#include "DbError.h"
#include "platform/runtime/Kinds.h"

namespace qe::db {

namespace {

OleDate ask(Connection &connection, const char *sql)
{
    Cursor q = connection.exec({QString::fromLatin1(sql), {}});
    if (!q.next())
        throw DbError::noCurrentRow();
    return kinds::dateFromDb(q.value(0));
}

Connection &connectionOf(const QSqlDatabase &db)
{
    // A handle that no Connection owns falls back to the thread's connection instead of failing.
    Connection *c = Connection::owning(db);
    return c ? *c : Connection::ofThread();
}

} // namespace

OleDate GetServerDate()
{
    return ask(Connection::ofThread(), "select curdate()");
}

OleDate GetServerTime()
{
    return ask(Connection::ofThread(), "select now()");
}

OleDate GetServerDate(const QSqlDatabase &db)
{
    return ask(connectionOf(db), "select curdate()");
}

OleDate GetServerTime(const QSqlDatabase &db)
{
    return ask(connectionOf(db), "select now()");
}

} // namespace qe::db
