#include "TestDatabase.h"

#include "platform/db/DbError.h"
#include "platform/db/Schema.h"
#include "platform/db/Connection.h"
#include "platform/settings/MyIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qe::test {

namespace {

QString requiredEnv(const char *name)
{
    const QString v = qEnvironmentVariable(name);
    if (v.isEmpty()) {
        std::fprintf(stderr,
                     "%s is not set: run the tests through scripts/test.sh, which starts the "
                     "private database server\n",
                     name);
        std::exit(2);
    }
    return v;
}

struct State {
    QString name;
    QSqlDatabase db;
    std::unique_ptr<QTemporaryDir> home;
};

State &state()
{
    static State s;
    return s;
}

// Creates the database before the first test and drops it after the last.
class DatabaseEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        State &s = state();
        s.home = std::make_unique<QTemporaryDir>();
        // The key that seals the password in my.ini lives in this private folder.
        qputenv("XDG_CONFIG_HOME", s.home->filePath(QStringLiteral("config")).toUtf8());

        const db::ConnectionSettings settings{requiredEnv("QE_TEST_SOCKET"), QString(),
                                              requiredEnv("QE_TEST_USER"),
                                              requiredEnv("QE_TEST_PASSWORD")};
        QString program = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        program.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
        s.name = QStringLiteral("qe_%1_%2")
                     .arg(program.left(40))
                     .arg(QCoreApplication::applicationPid());

        const QString ini = s.home->filePath(QStringLiteral("my.ini"));
        settings::MyIni::setPath(ini);
        settings::MyIni::setValue(QStringLiteral("serverIP"), settings.server);
        settings::MyIni::setValue(QStringLiteral("servername"), s.name);
        settings::MyIni::setValue(QStringLiteral("serverUID"), settings.user);
        settings::MyIni::setPassword(settings.password);

        try {
            s.db = db::openDatabase(settings);
            db::dropCompanyDatabase(s.db, s.name);
            db::createCompanyDatabase(s.db, s.name, schemaRoot());
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "test database: %s\n", qPrintable(e.text()));
            std::exit(2);
        }
    }

    void TearDown() override
    {
        State &s = state();
        try {
            db::dropCompanyDatabase(s.db, s.name);
        } catch (const db::DbError &e) {
            std::fprintf(stderr, "test database: %s\n", qPrintable(e.text()));
        }
        db::closeDatabase(s.db);
    }

private:
    static QString schemaRoot()
    {
        const QString fromEnv = qEnvironmentVariable("QE_SCHEMA_DIR");
        return fromEnv.isEmpty() ? QStringLiteral(QE_SCHEMA_DIR) : fromEnv;
    }
};

} // namespace

void installDatabaseEnvironment()
{
    ::testing::AddGlobalTestEnvironment(new DatabaseEnvironment);
}

QSqlDatabase database()
{
    return state().db;
}

QString databaseName()
{
    return state().name;
}

void execute(const QString &sql)
{
    QSqlQuery q(database());
    EXPECT_TRUE(q.exec(sql)) << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
}

QVariant scalar(const QString &sql)
{
    QSqlQuery q(database());
    if (!q.exec(sql)) {
        ADD_FAILURE() << qPrintable(sql) << ": " << qPrintable(q.lastError().text());
        return {};
    }
    return q.next() ? q.value(0) : QVariant();
}

MyIniValue::MyIniValue(const QString &section, const QString &value)
    : m_section(section), m_old(settings::MyIni::value(section))
{
    settings::MyIni::setValue(section, value);
    db::Connection::closeThreadConnections();
}

MyIniValue::~MyIniValue()
{
    settings::MyIni::setValue(m_section, m_old);
    db::Connection::closeThreadConnections();
}

void killThreadConnection()
{
    QSqlQuery q(db::Connection::ofThread().database());
    ASSERT_TRUE(q.exec(QStringLiteral("select connection_id()")) && q.next());
    execute(QStringLiteral("kill connection %1").arg(q.value(0).toLongLong()));
}

void clearTables(std::initializer_list<const char *> tables)
{
    for (const char *t : tables)
        execute(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(t)));
}

} // namespace qe::test
