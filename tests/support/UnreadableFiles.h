#pragma once

#include <QFile>
#include <QString>

namespace qe::test {

// A file that opens but cannot be read: the process's own memory, whose first page is never
// mapped, so reading from its start fails as a damaged disk or a lost share does.
inline QString fileThatFailsToRead()
{
    return QStringLiteral("/proc/self/mem");
}

// A file that opens with a size and then refuses to be read: the loopback device's speed,
// which the system has no figure for. Not every machine has it; callers skip without it.
inline QString fileThatFailsPartWay()
{
    return QStringLiteral("/sys/class/net/lo/speed");
}

// What the file system says of a file that cannot be read whole, whether it fails to open or
// to read.
inline QString unreadableFileText(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        file.readAll();
    return file.errorString();
}

} // namespace qe::test
