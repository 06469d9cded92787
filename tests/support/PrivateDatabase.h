#pragma once

#include <QSqlDatabase>
#include <QString>

// A database of the program's own on the private server that scripts/test.sh and
// scripts/bench.sh start: created with the whole schema, named after the program and its
// process, and dropped afterwards, so programs run side by side on one server. my.ini is
// written into a private folder so the stores connect to that database as the program would.
// The server is named by QE_TEST_SOCKET, QE_TEST_USER and QE_TEST_PASSWORD; without them the
// program stops with a hint.
namespace qe::test {

// Creates the database and points my.ini at it; stops the program when that fails.
void createPrivateDatabase();
// Drops the database and closes the connection createPrivateDatabase opened.
void dropPrivateDatabase();

// The connection createPrivateDatabase opened, with the database in use.
QSqlDatabase privateDatabase();
QString privateDatabaseName();
// A further connection of its own to the database, apart from the stores' and the one
// above; stops the program when it cannot be opened.
QSqlDatabase openPrivateConnection();

} // namespace qe::test
