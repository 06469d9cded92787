#include "clsDbConnection.h"

#include "DbError.h"
#include "platform/settings/MyIni.h"

#include <QSqlQuery>

#include <atomic>

namespace qe::db {

namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter = 0;
    return QStringLiteral("qe_connection_%1").arg(++counter);
}

// Every session runs strict, so a value too long for its column is an error and never a
// silent cut, whatever the server's own default.
const char *const sessionSetup[] = {
    "SET NAMES utf8mb4 COLLATE utf8mb4_general_ci",
    "SET SESSION sql_mode = "
    "'STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION'",
};

} // namespace

ConnectionSettings ConnectionSettings::fromMyIni()
{
    using settings::MyIni;
    return {MyIni::value(QStringLiteral("serverIP")), MyIni::value(QStringLiteral("servername")),
            MyIni::value(QStringLiteral("serverUID")), MyIni::password()};
}

QSqlDatabase openDatabase(const ConnectionSettings &s)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nextConnectionName());
    // Rows counted by a change are the rows found, so a change that sets a value to what it
    // already was still counts its row.
    QString options = QStringLiteral("CLIENT_FOUND_ROWS=1");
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
    if (!db.open()) {
        const DbError e = DbError::fromSql(db.lastError());
        const QString name = db.connectionName();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        throw DbError(e.number() ? e.number() : DbError::NotConnected,
                      QStringLiteral("无法连接数据库服务器 %1：%2").arg(s.server, e.text()));
    }
    QSqlQuery q(db);
    for (const char *sql : sessionSetup)
        if (!q.exec(QString::fromLatin1(sql)))
            throw DbError::fromSql(q.lastError());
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

clsDbConnection::~clsDbConnection()
{
    Close();
}

bool clsDbConnection::Connected() const
{
    return m_db.isValid() && m_db.isOpen();
}

QString clsDbConnection::ConnectionString() const
{
    const ConnectionSettings s = ConnectionSettings::fromMyIni();
    return QStringLiteral("DRIVER=QMYSQL;SERVER=%1;DATABASE=%2;UID=%3")
        .arg(s.server, s.database, s.user);
}

void clsDbConnection::Open()
{
    Close();
    m_db = openDatabase(ConnectionSettings::fromMyIni());
}

void clsDbConnection::Close()
{
    closeDatabase(m_db);
}

} // namespace qe::db
