#include "FileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace qe::ui {

namespace {

FileHandler &handler()
{
    static FileHandler current;
    return current;
}

} // namespace

QString chooseFile(QWidget *parent, const FileRequest &request)
{
    if (handler())
        return handler()(request);
    switch (request.kind) {
    case FileDialog::Open:
        return QFileDialog::getOpenFileName(parent, request.caption, request.directory,
                                            request.filter);
    case FileDialog::Save:
        return QFileDialog::getSaveFileName(
            parent, request.caption,
            request.directory.isEmpty() ? request.fileName
                                        : QDir(request.directory).filePath(request.fileName),
            request.filter);
    case FileDialog::Folder:
        return QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
    }
    return {};
}

FileHandler setFileHandler(FileHandler replacement)
{
    FileHandler previous = std::move(handler());
    handler() = std::move(replacement);
    return previous;
}

} // namespace qe::ui
