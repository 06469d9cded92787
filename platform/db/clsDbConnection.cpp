/*
 * A flag kept by each holder laid over the thread's one shared connection: a holder counts as
 * connected only while both its own flag is set and the shared connection is open.
 */
#include "clsDbConnection.h"

#include "Connection.h"

namespace qe::db {

QSqlDatabase clsDbConnection::Connection() const
{
    return Connected() ? db::Connection::ofThread().database() : QSqlDatabase();
}

bool clsDbConnection::Connected() const
{
    return m_open && db::Connection::ofThread().isOpen();
}

QString clsDbConnection::ConnectionString() const
{
    const ConnectionSettings s = ConnectionSettings::ofSession();
    return QStringLiteral("DRIVER=QMYSQL;SERVER=%1;DATABASE=%2;UID=%3")
        .arg(s.server, s.database, s.user);
}

void clsDbConnection::Open()
{
    db::Connection::ofThread().open();
    // Reached only when the shared connection opened without throwing.
    m_open = true;
}

void clsDbConnection::Close()
{
    m_open = false;
}

} // namespace qe::db
