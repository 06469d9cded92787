#pragma once

#include <QString>

namespace shell {

class WindowRegistry;

// Registers the shell's own windows (about, agreement) with the window registry.
void registerShellWindows(WindowRegistry &registry);

// Qt's own texts (the buttons of message boxes, the calendar, the print and preview dialogs)
// in Chinese, and Chinese dates and numbers: the zh_CN locale and Qt's translations from the
// system's Qt translations folder. False when the translations are not installed; Qt's texts
// then stay English.
bool speakChinese();

// The program's start: Qt in Chinese, one running program per user, the reports folder, the
// locked main window with the login window, the check of the program's name and the update
// from the server folder. Returns the exit code when the program is to end at once, -1 when the
// event loop is to run.
int startUp();

// The update check against the server folder: when the folder's program file is newer than
// this one, the updater found there is started (with the folder and the program file name
// joined by a comma) once its detached signature verifies against the public key of the
// settings, and true is returned: the program ends. Otherwise the program goes on; an
// updater that does not verify is said so.
bool updateFromServer(const QString &serverPath, const QString &programPath,
                      const QString &publicKey);

// Whether `signature` (the detached signature file's bytes) signs `content` under the
// base64 Ed25519 public key.
bool signatureVerifies(const QByteArray &content, const QByteArray &signature,
                       const QString &publicKey);

} // namespace shell
