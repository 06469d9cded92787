#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

namespace qe::db {

// A store's hold on its workstation thread's connection to the picture database, the main
// database's name followed by "_pic", which keeps pictures and attachments. The connection is
// shared by every store of the thread and opened on first use.
class PictureDatabase {
public:
    // Connects with the settings of my.ini unless the thread is connected already; an empty
    // server stands for "127.0.0.1" and an empty database name for the default company
    // database. Throws DbError.
    void open();
    // The open connection; throws DbError ("图片数据库没有连接") when it is not open.
    QSqlDatabase database() const;

private:
    bool m_open = false;
};

// The whole content of a file that is to be stored; a file that cannot be opened or read to
// its end throws DbError with the file system's own description of why, which the stores show
// as the error's text.
QByteArray readWholeFile(const QString &path);

} // namespace qe::db
