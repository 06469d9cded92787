#include "PictureDatabase.h"

#include "DbError.h"
#include "clsDbConnection.h"

#include <QFile>

namespace qe::db {

PictureDatabase::~PictureDatabase()
{
    closeDatabase(m_db);
}

void PictureDatabase::open(const QString &defaultDatabase)
{
    ConnectionSettings settings = ConnectionSettings::fromMyIni();
    if (settings.server.isEmpty())
        settings.server = QStringLiteral("127.0.0.1");
    if (settings.database.isEmpty())
        settings.database = defaultDatabase;
    settings.database += QStringLiteral("_pic");
    m_db = openDatabase(settings);
}

QSqlDatabase PictureDatabase::database() const
{
    if (!m_db.isValid() || !m_db.isOpen())
        throw DbError(DbError::NotConnected, QStringLiteral("图片数据库没有连接"));
    return m_db;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(0, QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace qe::db
