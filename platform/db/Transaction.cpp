/*
 * Ties a begin on a connection to a scope: leaving the scope without a commit rolls back.
 */
#include "Transaction.h"

#include "Connection.h"

namespace qe::db {

namespace {

Connection &connectionOf(const QSqlDatabase &db)
{
    if (Connection *c = Connection::owning(db))
        return *c;
    throw DbError(DbError::NotConnected,
                  QStringLiteral("事务只能在本工作站的共享数据库连接上进行。"));
}

} // namespace

Transaction::Transaction() : Transaction(Connection::ofThread()) {}

Transaction::Transaction(const QSqlDatabase &db) : Transaction(connectionOf(db)) {}

Transaction::Transaction(Connection &connection) : m_connection(connection)
{
    m_connection.begin();
    m_open = true;
}

Transaction::~Transaction()
{
    if (m_open)
        m_connection.rollback();
}

void Transaction::commit()
{
    m_connection.commit();
    // Reached only when the commit did not throw; after a failed one the destructor still rolls
    // back.
    m_open = false;
}

qint16 atomically(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work,
                  qint16 successCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        // Made inside the trapped work, so each rerun after a deadlock begins anew; with
        // successCode 1, a result of 2 is returned but its writes roll back.
        Transaction tx;
        const qint16 result = work();
        if (result == successCode)
            tx.commit();
        return result;
    });
}

} // namespace qe::db
