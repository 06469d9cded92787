#include "ConnectionSettings.h"

#include "DbError.h"
#include "platform/settings/MyIni.h"
#include "platform/settings/SettingsError.h"

#include <QMutex>
#include <QSqlQuery>

#include <atomic>
#include <optional>

namespace qe::db {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("qe_connection_%1").arg(++counter);
}

// Every session runs strict, so a value too long for its column is an error and never a
// silent cut, whatever the server's own default; and it says how the server spells table
// names, which the program's statements rely on (T_WOuth, t_wouth and T_Wouth are one table).
// Values compared without a column (two bound values) compare as the columns do: every
// character apart, the four-byte ones too, but blind to case and trailing blanks.
const char *const sessionSetup =
    "SET NAMES utf8mb4 COLLATE utf8mb4_uca1400_as_ci, SESSION sql_mode = "
    "'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'";
const char *const tableNameCheck = "select @@lower_case_table_names";

QMutex sessionMutex;
std::optional<ConnectionSettings> sessionSettings;

} // namespace

ConnectionSettings ConnectionSettings::fromMyIni()
{
    using settings::MyIni;
    try {
        return {MyIni::value(QStringLiteral("serverIP")),
                MyIni::value(QStringLiteral("servername")),
                MyIni::value(QStringLiteral("serverUID")), MyIni::password()};
    } catch (const settings::SettingsError &e) {
        throw DbError(DbError::Settings, e.text());
    }
}

ConnectionSettings ConnectionSettings::ofSession()
{
    QMutexLocker lock(&sessionMutex);
    if (!sessionSettings)
        sessionSettings = fromMyIni();
    return *sessionSettings;
}

void ConnectionSettings::forget()
{
    QMutexLocker lock(&sessionMutex);
    sessionSettings.reset();
}

ConnectionSettings ConnectionSettings::pictures() const
{
    ConnectionSettings p = *this;
    if (p.server.isEmpty())
        p.server = QStringLiteral("127.0.0.1");
    if (p.database.isEmpty())
        p.database = defaultDatabaseName();
    p.database += QStringLiteral("_pic");
    return p;
}

QString defaultDatabaseName()
{
    return QStringLiteral("quennickerp");
}

QSqlDatabase openDatabase(const ConnectionSettings &s)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nextConnectionName());
    // Rows counted by a change are the rows found, so a change that sets a value to what it
    // already was still counts its row. A server that does not answer is given up after 30
    // seconds.
    QString options = QStringLiteral("CLIENT_FOUND_ROWS=1;MYSQL_OPT_CONNECT_TIMEOUT=30");
    if (s.server.startsWith(QLatin1Char('/'))) {
        options += QStringLiteral(";UNIX_SOCKET=") + s.server;
        db.setHostName(QStringLiteral("localhost"));
    } else {
        const qsizetype colon = s.server.lastIndexOf(QLatin1Char(':'));
        if (colon > 0) {
            db.setHostName(s.server.left(colon));
            db.setPort(s.server.mid(colon + 1).toInt());
        } else {
            db.setHostName(s.server.isEmpty() ? QStringLiteral("localhost") : s.server);
        }
    }
    db.setConnectOptions(options);
    db.setDatabaseName(s.database);
    db.setUserName(s.user);
    db.setPassword(s.password);
    const auto refuse = [&db](const DbError &e) {
        closeDatabase(db);
        throw e;
    };
    if (!db.open())
        refuse(DbError::notOpened(db.lastError()));
    QSqlQuery q(db);
    if (!q.exec(QString::fromLatin1(sessionSetup)))
        refuse(DbError::fromSql(q.lastError()));
    if (!q.exec(QString::fromLatin1(tableNameCheck)) || !q.next())
        refuse(DbError::fromSql(q.lastError()));
    if (q.value(0).toInt() != 1)
        refuse(DbError(DbError::WrongServer,
                       QStringLiteral("数据库服务器 %1 没有设置 lower_case_table_names=1，"
                                      "程序不能在这台服务器上运行。请管理员在服务器的配置中"
                                      "设置 lower_case_table_names=1 后重新初始化数据库。")
                           .arg(s.server)));
    return db;
}

void closeDatabase(QSqlDatabase &db)
{
    if (!db.isValid())
        return;
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

} // namespace qe::db
