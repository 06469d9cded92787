#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs of the program: a file to open, a file to save, a folder. The program
// shows Qt's dialogs; tests answer them by script, as they answer message boxes.
namespace qe::ui {

enum class FileDialog { Open, Save, Folder };

struct FileRequest {
    FileDialog kind = FileDialog::Open;
    QString caption;
    QString directory; // where the dialog starts; empty: where it last was
    QString fileName;  // the name a save dialog proposes
    QString filter;    // "dnr文件 (*.dnr)"; empty: every file
};

// The full path the user chose, or an empty text when the dialog was cancelled.
QString chooseFile(QWidget *parent, const FileRequest &request);

using FileHandler = std::function<QString(const FileRequest &)>;
// Replaces what answers the dialogs and returns the one it replaces; an empty handler brings
// Qt's dialogs back.
FileHandler setFileHandler(FileHandler handler);

} // namespace qe::ui
