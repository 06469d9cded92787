#pragma once

#include <QString>

#include <functional>

class QWidget;

// The workstation's file services that windows ask the user through: the open and save-as
// dialogs and the opening of a file with the program the system associates with it. The
// program shows the system's dialogs; tests answer by script.
namespace qe::ui {

enum class FileDialog { Open, SaveAs };

struct FileQuestion {
    FileDialog dialog = FileDialog::Open;
    QString folder;   // the folder the dialog starts in; empty: where it was last
    QString fileName; // the name the save-as dialog offers
};

// The full path the user chose, or an empty text when the dialog was cancelled.
QString chooseFile(QWidget *owner, const FileQuestion &question);
// Opens the file with its associated program; nothing is waited for or examined.
void openWithAssociatedProgram(const QString &path);

using FileDialogHandler = std::function<QString(const FileQuestion &)>;
using FileOpener = std::function<void(const QString &path)>;
// Replace the dialogs and the opener; each returns the one it replaces.
FileDialogHandler setFileDialogHandler(FileDialogHandler handler);
FileOpener setFileOpener(FileOpener opener);

} // namespace qe::ui
