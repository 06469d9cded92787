#include "PictureDatabase.h"

#include "Connection.h"
#include "DbError.h"

#include <QFile>

namespace qe::db {

namespace {

Connection &pictures()
{
    return Connection::ofThread(Connection::Database::Pictures);
}

} // namespace

void PictureDatabase::open()
{
    pictures().open();
    m_open = true;
}

QSqlDatabase PictureDatabase::database() const
{
    if (!m_open)
        throw DbError(DbError::NotConnected, QStringLiteral("图片数据库没有连接"));
    return pictures().database();
}

QByteArray readWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(0, file.errorString());
    // A reading that fails on the way is no file to store, not an empty or shortened one.
    QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DbError(0, file.errorString());
    return content;
}

} // namespace qe::db
