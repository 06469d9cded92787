#include "FolderCopy.h"

#include "platform/ui/MessageBox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace shell {

namespace {

// A folder that cannot be walked or made ends the copy of the folder it belongs to, after
// saying so; the folders beside it are still copied.
bool madeOrSaid(const QString &folder)
{
    if (QDir().mkpath(folder))
        return true;
    qe::ui::msgBox(QStringLiteral("无法建立文件夹 %1").arg(QDir::toNativeSeparators(folder)),
                   qe::ui::Buttons::Ok, qe::ui::Icon::Information);
    return false;
}

} // namespace

void CopyFolderTree(const QString &source, const QString &destination)
{
    const QDir from(source);
    if (!from.isReadable()) {
        qe::ui::msgBox(QStringLiteral("无法读取文件夹 %1").arg(QDir::toNativeSeparators(source)),
                       qe::ui::Buttons::Ok, qe::ui::Icon::Information);
        return;
    }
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
