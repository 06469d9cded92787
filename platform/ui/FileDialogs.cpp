#include "FileDialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace qe::ui {

namespace {

// The folder each dialog started in last, kept between uses as the system's dialogs keep it.
QString &lastFolder(FileDialog dialog)
{
    static QString open, saveAs;
    return dialog == FileDialog::Open ? open : saveAs;
}

QWidget *g_owner = nullptr;

QString showDialog(const FileQuestion &question)
{
    QString &last = lastFolder(question.dialog);
    if (!question.folder.isEmpty())
        last = question.folder;
    const QString start = question.fileName.isEmpty() ? last
                          : last.isEmpty()            ? question.fileName
                                                      : last + QLatin1Char('/') + question.fileName;
    const QString chosen = question.dialog == FileDialog::Open
                               ? QFileDialog::getOpenFileName(g_owner, {}, start)
                               : QFileDialog::getSaveFileName(g_owner, {}, start);
    if (!chosen.isEmpty())
        last = QFileInfo(chosen).absolutePath();
    return chosen;
}

FileDialogHandler &dialogHandler()
{
    static FileDialogHandler handler = showDialog;
    return handler;
}

FileOpener &opener()
{
    static FileOpener handler = [](const QString &path) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    return handler;
}

} // namespace

QString chooseFile(QWidget *owner, const FileQuestion &question)
{
    g_owner = owner;
    const QString chosen = dialogHandler()(question);
    g_owner = nullptr;
    return chosen;
}

void openWithAssociatedProgram(const QString &path)
{
    opener()(path);
}

FileDialogHandler setFileDialogHandler(FileDialogHandler handler)
{
    return std::exchange(dialogHandler(), std::move(handler));
}

FileOpener setFileOpener(FileOpener handler)
{
    return std::exchange(opener(), std::move(handler));
}

} // namespace qe::ui
