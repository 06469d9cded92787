#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace qe::db {

// The second connection of a store that keeps pictures or attachments in the picture
// database, the main database's name followed by "_pic". Closed with its owner.
class PictureDatabase {
public:
    PictureDatabase() = default;
    ~PictureDatabase();
    PictureDatabase(const PictureDatabase &) = delete;
    PictureDatabase &operator=(const PictureDatabase &) = delete;

    // Connects with the settings of my.ini; an empty server stands for "127.0.0.1" and an
    // empty database for defaultDatabase. Throws DbError.
    void open(const QString &defaultDatabase);
    // The open connection; throws DbError ("图片数据库没有连接") when it is not open.
    QSqlDatabase database() const;

private:
    QSqlDatabase m_db;
};

// The whole content of a file that is to be stored; throws DbError when it cannot be read.
QByteArray readWholeFile(const QString &path);

} // namespace qe::db
