#include "FolderCopy.h"

#include "platform/ui/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace shell {

namespace {

std::filesystem::path pathOf(const QString &folder)
{
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

QString described(const std::error_code &error)
{
    return QString::fromLocal8Bit(error.message());
}

// A folder that cannot be made ends the copy of the folder it belongs to, after the file
// system's own description of why.
bool madeOrSaid(const QString &folder)
{
    std::error_code error;
    std::filesystem::create_directories(pathOf(folder), error);
    if (!error)
        return true;
    qe::ui::msgBox(described(error), qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    return false;
}

} // namespace

QString folderUnreadable(const QString &folder)
{
    std::error_code error;
    const std::filesystem::directory_iterator listing(pathOf(folder), error);
    return error ? described(error) : QString();
}

void CopyFolderTree(const QString &source, const QString &destination)
{
    if (const QString unreadable = folderUnreadable(source); !unreadable.isEmpty()) {
        qe::ui::msgBox(unreadable, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return;
    }
    const QDir from(source);
    for (const QFileInfo &sub : from.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = destination + QLatin1Char('/') + sub.fileName();
        if (!madeOrSaid(target))
            return;
        CopyFolderTree(sub.filePath(), target);
    }
    const QFileInfoList files = from.entryInfoList(QDir::Files);
    if (!files.isEmpty() && !madeOrSaid(destination))
        return;
    for (const QFileInfo &file : files) {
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
