#pragma once

#include <QSqlDatabase>
#include <QString>

// Every test program works in a private database of its own (see PrivateDatabase.h), created
// before its first test and dropped after its last.
namespace qe::test {

// Called by the test main: the database lives from before the first test to after the last.
void installDatabaseEnvironment();

// A connection to the test database, for arranging and checking rows.
QSqlDatabase database();
QString databaseName();

// Runs a statement on the test database and fails the current test when it fails.
void execute(const QString &sql);
// The first column of the first row of a query (an invalid value when there is no row).
QVariant scalar(const QString &sql);
// Removes every row of the named tables.
void clearTables(std::initializer_list<const char *> tables);

} // namespace qe::test
