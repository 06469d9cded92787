/*
 * Gives the running program a database of its own and the settings that lead to it.
 * createPrivateDatabase must run first, once a QCoreApplication exists: it fills the one shared
 * state with the folder, settings and connection that the other functions read. Failures while
 * creating or connecting end the program with code 2, while a failed drop is only printed.
 */
#include "PrivateDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/ConnectionSettings.h"
#include "platform/settings/MyIni.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace qe::test {

namespace {

QString requiredEnv(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty()) {
        std::fprintf(stderr,
                     "%s is not set: run through scripts/test.sh or scripts/bench.sh, which "
                     "start the private database server\n",
                     name);
        std::exit(2);
    }
    return v;
}

// Nothing a program does without its database would mean anything.
[[noreturn]] void stop(const db::DbError &e)
{
    std::fprintf(stderr, "private database: %s\n", qPrintable(e.text()));
    std::exit(2);
}

QString schemaRoot()
{
    // An empty variable counts as unset and falls back to the path compiled in under the same
    // name.
    const QString fromEnv = qEnvironmentVariable("QE_SCHEMA_DIR");
    return fromEnv.isEmpty() ? QStringLiteral(QE_SCHEMA_DIR) : fromEnv;
}

struct State {
    db::ConnectionSettings settings;
    QSqlDatabase db;
    std::unique_ptr<QTemporaryDir> home;
};

State &state()
{
    static State s;
    return s;
}

} // namespace

void createPrivateDatabase()
{
    State &s = state();
    s.home = std::make_unique<QTemporaryDir>();
    // The key that seals the password in my.ini lives in this private folder.
    qputenv("XDG_CONFIG_HOME", s.home->filePath(QStringLiteral("config")).toUtf8());

    QString program = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
    // Anything outside letters, digits and underscore becomes an underscore: order-tests.v2 run as
    // process 42 gives order-tests by baseName and then qe_order_tests_42.
    program.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    s.settings = {
        requiredEnv("QE_TEST_SOCKET"),
        QStringLiteral("qe_%1_%2").arg(program.left(40)).arg(QCoreApplication::applicationPid()),
        requiredEnv("QE_TEST_USER"), requiredEnv("QE_TEST_PASSWORD")};

    // The path comes first, so the values below land in the private folder's file.
    settings::MyIni::setPath(s.home->filePath(QStringLiteral("my.ini")));
    settings::MyIni::setValue(QStringLiteral("serverIP"), s.settings.server);
    settings::MyIni::setValue(QStringLiteral("servername"), s.settings.database);
    settings::MyIni::setValue(QStringLiteral("serverUID"), s.settings.user);
    settings::MyIni::setPassword(s.settings.password);

    try {
        db::ConnectionSettings admin = s.settings;
        // The database does not exist yet, so this connection names none.
        admin.database.clear();
        s.db = db::openDatabase(admin);
        // A process number can come round again, so a leftover of the same name goes first.
        db::dropCompanyDatabase(s.db, s.settings.database);
        db::createCompanyDatabase(s.db, s.settings.database, schemaRoot());
    } catch (const db::DbError &e) {
        stop(e);
    }
}

void dropPrivateDatabase()
{
    State &s = state();
    try {
        db::dropCompanyDatabase(s.db, s.settings.database);
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "private database: %s\n", qPrintable(e.text()));
    }
    db::closeDatabase(s.db);
}

// The copy returned shares the one connection, which dropPrivateDatabase closes.
QSqlDatabase privateDatabase()
{
    return state().db;
}

QString privateDatabaseName()
{
    return state().settings.database;
}

QSqlDatabase openPrivateConnection()
{
    try {
        return db::openDatabase(state().settings);
    } catch (const db::DbError &e) {
        stop(e);
    }
}

} // namespace qe::test
