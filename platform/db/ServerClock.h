#pragma once

#include "platform/runtime/OleDate.h"

#include <QSqlDatabase>

// The server's date and time: every tier takes "today" and "now" from the database, never
// from the workstation clock, asked on the workstation thread's shared connection.
namespace qe::db {

OleDate GetServerDate(); // select curdate(); throws DbError
OleDate GetServerTime(); // select now(); throws DbError
// The same on the connection a handle belongs to.
OleDate GetServerDate(const QSqlDatabase &db);
OleDate GetServerTime(const QSqlDatabase &db);

} // namespace qe::db
