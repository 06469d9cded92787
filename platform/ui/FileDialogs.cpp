#include "FileDialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

namespace qe::ui {

namespace {

FileHandler &handler()
{
    static FileHandler current;
    return current;
}

FileOpener &opener()
{
    static FileOpener current = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return current;
}

// The folder each kind of dialog was in last, so the next one starts there.
QString &lastFolder(FileDialog kind)
{
    static QString folders[3];
    return folders[int(kind)];
}

QString showDialog(QWidget *parent, const FileRequest &request)
{
    QString &last = lastFolder(request.kind);
    const QString folder = startFolder(request);
    const QFileDialog::Options options =
        request.hideFilterDetails ? QFileDialog::HideNameFilterDetails : QFileDialog::Options();
    QString chosen;
    switch (request.kind) {
    case FileDialog::Open:
        chosen = QFileDialog::getOpenFileName(parent, request.caption, folder, request.filter,
                                              nullptr, options);
        break;
    case FileDialog::Save:
        // Without a proposed name the dialog opens in the folder with an empty name, never
        // with the folder's own name proposed (as it does where the folder does not exist).
        chosen = QFileDialog::getSaveFileName(
            parent, request.caption,
            folder.isEmpty()               ? request.fileName
            : request.fileName.isEmpty()   ? folder + QLatin1Char('/')
                                           : QDir(folder).filePath(request.fileName),
            request.filter, nullptr, options);
        break;
    case FileDialog::Folder:
        chosen = QFileDialog::getExistingDirectory(parent, request.caption, folder);
        if (!chosen.isEmpty())
            last = chosen;
        return chosen;
    }
    if (!chosen.isEmpty())
        last = QFileInfo(chosen).absolutePath();
    return chosen;
}

} // namespace

QString startFolder(const FileRequest &request)
{
    if (!request.directory.isEmpty())
        return request.directory;
    if (const QString &last = lastFolder(request.kind); !last.isEmpty())
        return last;
    // Never the program's folder, where a dialog would start otherwise: the user's documents,
    // or the home folder where there is no documents folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

QString chooseFile(QWidget *parent, const FileRequest &request)
{
    if (handler())
        return handler()(request);
    return showDialog(parent, request);
}

void openWithAssociatedProgram(const QString &path)
{
    opener()(path);
}

FileHandler setFileHandler(FileHandler replacement)
{
    return std::exchange(handler(), std::move(replacement));
}

FileOpener setFileOpener(FileOpener replacement)
{
    return std::exchange(opener(), std::move(replacement));
}

} // namespace qe::ui
