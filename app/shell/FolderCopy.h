#pragma once

#include <QString>

namespace shell {

// Brings a folder tree up to date from a source tree: every subfolder missing in the
// destination is made, every file missing there or older there (by its modification time to
// the second) is copied; nothing is deleted and a newer destination file stays. A folder that
// cannot be read or made is told in the file system's own words and ends the copy of the
// folder it stands in; the folders beside it are still copied.
void CopyFolderTree(const QString &source, const QString &destination);

// The file system's own description of why a folder cannot be listed; empty when it can.
QString folderUnreadable(const QString &folder);

} // namespace shell
