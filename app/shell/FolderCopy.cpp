#include "FolderCopy.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

void CopyFolderTree(const QString &source, const QString &destination)
{
    const QDir from(source);
    for (const QFileInfo &sub : from.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = destination + QLatin1Char('/') + sub.fileName();
        QDir().mkpath(target);
        CopyFolderTree(sub.filePath(), target);
    }
    for (const QFileInfo &file : from.entryInfoList(QDir::Files)) {
        QDir().mkpath(destination);
        const QFileInfo there(destination + QLatin1Char('/') + file.fileName());
        const auto seconds = [](const QFileInfo &f) {
            return f.lastModified().toSecsSinceEpoch();
        };
        if (there.exists() && seconds(file) <= seconds(there))
            continue;
        // A copy goes to a temporary name first, so a failed copy leaves the old file whole.
        const QString temporary = there.filePath() + QStringLiteral(".new");
        QFile::remove(temporary);
        if (!QFile::copy(file.filePath(), temporary))
            continue;
        // The copy keeps the template's own time, as the server folder shows it: the next
        // update compares file with file, never with the moment this workstation copied it.
        QFile copy(temporary);
        if (!copy.open(QIODevice::ReadWrite) ||
            !copy.setFileTime(file.lastModified(), QFileDevice::FileModificationTime)) {
            copy.remove();
            continue;
        }
        copy.close();
        QFile::remove(there.filePath());
        QFile::rename(temporary, there.filePath());
    }
}

} // namespace shell
