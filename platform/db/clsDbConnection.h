#pragma once

#include <QSqlDatabase>
#include <QString>

namespace qe::db {

// The settings a connection is opened with, as my.ini keeps them. `server` is a host name,
// "host:port", or the path of the server's Unix socket.
struct ConnectionSettings {
    QString server;
    QString database;
    QString user;
    QString password;

    static ConnectionSettings fromMyIni();
};

// Opens a connection of its own to the server and database of the settings; throws DbError.
QSqlDatabase openDatabase(const ConnectionSettings &settings);
void closeDatabase(QSqlDatabase &db);

// The connection provider every data-access object holds one of: opened with the settings
// of my.ini, closed when the holder is destroyed.
class clsDbConnection {
public:
    clsDbConnection() = default;
    ~clsDbConnection();
    clsDbConnection(const clsDbConnection &) = delete;
    clsDbConnection &operator=(const clsDbConnection &) = delete;

    // The open connection; used as the connection of the holder's statements.
    QSqlDatabase Connection() const { return m_db; }
    bool Connected() const;
    // Server, database and user of the connection, for a report or a statement that opens a
    // connection of its own; the password is never part of it and comes from my.ini.
    QString ConnectionString() const;
    // Connects with the settings of my.ini; throws DbError with a readable text on failure.
    void Open();
    void Close();

private:
    QSqlDatabase m_db;
};

} // namespace qe::db
