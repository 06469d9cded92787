#pragma once

#include "Trap.h"

#include <QSqlDatabase>

namespace qe::db {

class Connection;

// Changes that write several rows run in one transaction: what the work wrote stays only
// when the outermost transaction commits. A transaction begun while another is open on the
// same connection joins it; if it ends without commit, the whole is rolled back. While one
// is open, messages wait for its end.
class Transaction {
public:
    // A transaction on this thread's company connection.
    Transaction();
    // A transaction on the thread connection that the handle belongs to.
    explicit Transaction(const QSqlDatabase &db);
    explicit Transaction(Connection &connection);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    void commit(); // throws DbError

private:
    Connection &m_connection;
    bool m_open = false;
};

// Runs work under the trap in one transaction on this thread's company connection: its
// writes stay when it returns successCode and are undone otherwise (or on an error, told
// through the trap, which returns errorCode). Several stores' operations called from the work
// share the transaction, so a business operation or a window's save is whole or absent.
qint16 atomically(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work,
                  qint16 successCode = 1);

} // namespace qe::db
