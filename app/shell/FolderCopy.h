#pragma once

#include <QString>

namespace shell {

// Brings a folder tree up to date from a source tree: every subfolder missing in the
// destination is made, every file missing there or older there (by its modification time to
// the second) is copied; nothing is deleted and a newer destination file stays.
void CopyFolderTree(const QString &source, const QString &destination);

} // namespace shell
