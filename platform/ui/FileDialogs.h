#pragma once

#include <QString>

#include <functional>

class QWidget;

// The workstation's file services that windows ask the user through: a file to open, a file
// to save, a folder, and the opening of a file with the program the system associates with
// it. The program shows Qt's dialogs; tests answer them by script, as they answer message
// boxes.
namespace qe::ui {

enum class FileDialog { Open, Save, Folder };

struct FileRequest {
    FileDialog kind = FileDialog::Open;
    QString caption;
    QString directory; // where the dialog starts; empty: see startFolder
    QString fileName;  // the name a save dialog proposes
    QString filter;    // "dnr文件 (*.dnr)"; empty: every file
    // The filter is shown by its caption alone, without the patterns after it.
    bool hideFilterDetails = false;
};

// The full path the user chose, or an empty text when the dialog was cancelled.
QString chooseFile(QWidget *parent, const FileRequest &request);
// The description a dialog's cancellation carries where a window counts it as an error and
// shows it in its message box.
inline QString cancelledDialogText() { return QStringLiteral("选择了“取消”。"); }
// The folder a dialog for the request starts in: the request's, else where a dialog of its
// kind was last, else the user's documents folder.
QString startFolder(const FileRequest &request);
// Opens the file with its associated program; nothing is waited for or examined.
void openWithAssociatedProgram(const QString &path);

using FileHandler = std::function<QString(const FileRequest &)>;
using FileOpener = std::function<void(const QString &path)>;
// Replace what answers the dialogs and what opens files; each returns the one it replaces. An
// empty handler brings Qt's dialogs back.
FileHandler setFileHandler(FileHandler handler);
FileOpener setFileOpener(FileOpener opener);

} // namespace qe::ui
