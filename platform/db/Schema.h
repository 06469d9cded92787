#pragma once

#include <QSqlDatabase>
#include <QString>

// Creating a company database from the schema files: the main database from schema/main
// and its picture twin "<name>_pic" from schema/pic.
namespace qe::db {

// Runs every statement of every .sql file of a folder, in file-name order, on the database
// the connection has in use. Statements end with a ';' at the end of a line. Throws DbError.
void loadSchemaFolder(QSqlDatabase &db, const QString &folder);

// Creates the database and its "_pic" twin and loads both. Throws DbError.
void createCompanyDatabase(QSqlDatabase &admin, const QString &name, const QString &schemaRoot);
void dropCompanyDatabase(QSqlDatabase &admin, const QString &name);

// A database name the loader accepts: letters, digits and '_' only, since it is spelt into
// CREATE DATABASE.
bool isValidDatabaseName(const QString &name);

} // namespace qe::db
