#pragma once

#include <QSqlDatabase>
#include <QString>

namespace qe::db {

// The connection provider every data-access object holds one of. Opening it takes this
// workstation thread's one shared connection to the company database (opened with the
// settings of my.ini when the thread first needs it); closing it lets go of it, and the
// shared connection stays open for the thread's other users.
class clsDbConnection {
public:
    clsDbConnection() = default;
    clsDbConnection(const clsDbConnection &) = delete;
    clsDbConnection &operator=(const clsDbConnection &) = delete;

    // The open connection; used as the connection of the holder's statements.
    QSqlDatabase Connection() const;
    bool Connected() const;
    // Server, database and user of the connection, for a report or a statement that opens a
    // connection of its own; the password is never part of it and comes from my.ini.
    QString ConnectionString() const;
    // Connects with the settings of my.ini; throws DbError with a readable text on failure.
    void Open();
    void Close();

private:
    bool m_open = false;
};

} // namespace qe::db
