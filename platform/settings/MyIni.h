#pragma once

#include <QString>

// my.ini beside the program: one section per value, each value under the key "key"
// (history lists under "key1", "key2", ...). The database password is kept sealed.
namespace qe::settings {

class MyIni {
public:
    // The file in use: my.ini in the program folder unless a path was set.
    static QString path();
    static void setPath(const QString &path);

    static QString value(const QString &section, const QString &key = QStringLiteral("key"));
    static void setValue(const QString &section, const QString &value,
                         const QString &key = QStringLiteral("key"));

    // serverPWD: written sealed; a value found in clear is read as it is and sealed in place.
    static QString password();
    static void setPassword(const QString &clear);
};

} // namespace qe::settings
