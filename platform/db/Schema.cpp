/*
 * Builds and drops a company's pair of databases over an administrator's connection. A name is
 * checked before it is spelt into any SQL, then each database is created, made current and filled
 * from its folder of .sql files, which are split into single statements and run one by one. The
 * current database is state of the connection, so the order of create, USE and load matters.
 */
#include "Schema.h"

#include "DbError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>

namespace qe::db {

namespace {

void run(QSqlDatabase &db, const QString &sql)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        throw DbError::fromSql(q.lastError());
}

// Splits by lines, not by SQL grammar: "CREATE TABLE T (", "A INT", ");" gives one statement
// without its ';', and "a; b;" on one line stays one. Blank lines and lines starting with "--" are
// dropped, even inside a statement.
QStringList statementsOf(const QString &text)
{
    QStringList out;
    QString current;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QStringLiteral("--")))
            continue;
        current += line + QLatin1Char('\n');
        // The test uses the trimmed line, so blanks or a carriage return after the ';' do not hide
        // the end.
        if (trimmed.endsWith(QLatin1Char(';'))) {
            out << current.trimmed().chopped(1);
            current.clear();
        }
    }
    // A last statement may lack its ';'.
    if (!current.trimmed().isEmpty())
        out << current.trimmed();
    return out;
}

void requireValidName(const QString &name)
{
    if (!isValidDatabaseName(name))
        throw DbError(0, QStringLiteral("数据库名称无效：%1").arg(name));
}

} // namespace

bool isValidDatabaseName(const QString &name)
{
    // At most 60 characters, so that the name with "_pic" added stays within the server's limit of
    // 64.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]{1,60}$"));
    return valid.match(name).hasMatch();
}

void loadSchemaFolder(QSqlDatabase &db, const QString &folder)
{
    const QDir dir(folder);
    for (const QString &file : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(file));
        if (!f.open(QIODevice::ReadOnly))
            throw DbError(0, QStringLiteral("无法读取 %1").arg(f.fileName()));
        for (const QString &statement : statementsOf(QString::fromUtf8(f.readAll()))) {
            try {
                run(db, statement);
            } catch (const DbError &e) {
                // The file name is put before the server's text, and the error number is kept for
                // callers that test it.
                throw DbError(e.number(), QStringLiteral("%1: %2").arg(file, e.text()));
            }
        }
    }
}

void createCompanyDatabase(QSqlDatabase &admin, const QString &name, const QString &schemaRoot)
{
    requireValidName(name);
    // For "abc" this makes abc from the folder main, then abc_pic from pic.
    for (const auto &[db, folder] :
         {std::pair{name, QStringLiteral("main")},
          std::pair{name + QStringLiteral("_pic"), QStringLiteral("pic")}}) {
        // Every text column takes the database's collation: codes that differ in any one
        // character, a four-byte one included, are different codes, while case and trailing
        // blanks still do not count (docs/architecture.md, Schema).
        run(admin, QStringLiteral("CREATE DATABASE `%1` CHARACTER SET utf8mb4 "
                                  "COLLATE utf8mb4_uca1400_as_ci")
                       .arg(db));
        // The schema statements run on whichever database is current, so this must precede the
        // load.
        run(admin, QStringLiteral("USE `%1`").arg(db));
        loadSchemaFolder(admin, schemaRoot + QLatin1Char('/') + folder);
    }
    // The loop ends on the picture database; the connection is left on the main one.
    run(admin, QStringLiteral("USE `%1`").arg(name));
}

void dropCompanyDatabase(QSqlDatabase &admin, const QString &name)
{
    requireValidName(name);
    // IF EXISTS lets a pair be dropped of which only one database was made.
    run(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(name));
    run(admin, QStringLiteral("DROP DATABASE IF EXISTS `%1_pic`").arg(name));
}

} // namespace qe::db
