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

    // Read from my.ini now; throws DbError when the sealed password cannot be opened.
    static ConnectionSettings fromMyIni();
    // Read from my.ini once for the program's session (the password unsealed once) and kept
    // until forget() is called, as when the user points the program at another database.
    static ConnectionSettings ofSession();
    static void forget();

    // The same server and user on the company database's picture twin "<database>_pic"; an
    // empty server stands for the local one and an empty database name for the default.
    ConnectionSettings pictures() const;
};

// The company database name used when my.ini names none.
QString defaultDatabaseName();

// Opens a connection of its own to the server and database of the settings and checks that
// the server spells table names as the program does; throws DbError with a readable text.
QSqlDatabase openDatabase(const ConnectionSettings &settings);
void closeDatabase(QSqlDatabase &db);

} // namespace qe::db
