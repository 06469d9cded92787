#pragma once

#include "platform/runtime/OleDate.h"

#include <QSqlDatabase>

// The server's date and time: every tier takes "today" and "now" from the database, never
// from the workstation clock. Each call opens a connection with the settings of my.ini.
namespace qe::db {

OleDate GetServerDate(); // select curdate(); throws DbError
OleDate GetServerTime(); // select now(); throws DbError
// The same on a connection the caller holds open, as a store asks on its own connection.
OleDate GetServerDate(const QSqlDatabase &db);
OleDate GetServerTime(const QSqlDatabase &db);

} // namespace qe::db
