/*
 * Keeps single settings in an ini file, opened anew for each read or write, so a path set later
 * applies from the next call. The password goes through sealing on its way in and opening on its
 * way out.
 */
#include "MyIni.h"

#include "Secret.h"

#include <QCoreApplication>
#include <QSettings>

namespace qe::settings {

namespace {

QString &overridePath()
{
    static QString p;
    return p;
}

const QString passwordSection = QStringLiteral("serverPWD");

} // namespace

QString MyIni::path()
{
    if (!overridePath().isEmpty())
        return overridePath();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/my.ini");
}

void MyIni::setPath(const QString &path)
{
    overridePath() = path;
}

QString MyIni::value(const QString &section, const QString &key)
{
    QSettings ini(path(), QSettings::IniFormat);
    return ini.value(section + QLatin1Char('/') + key).toString();
}

void MyIni::setValue(const QString &section, const QString &value, const QString &key)
{
    QSettings ini(path(), QSettings::IniFormat);
    ini.setValue(section + QLatin1Char('/') + key, value);
    ini.sync();
}

QString MyIni::password()
{
    const QString stored = value(passwordSection);
    QString clear;
    if (openSecret(stored, &clear))
        return clear;
    // Must precede the step below, which would otherwise seal the sealed text again and return it
    // as the password.
    if (isSealed(stored))
        return QString(); // sealed with another user's key: unusable here
    // Text that is not sealed is taken as a plain password and replaced by its sealed form.
    if (!stored.isEmpty())
        setPassword(stored);
    return stored;
}

void MyIni::setPassword(const QString &clear)
{
    setValue(passwordSection, sealSecret(clear));
}

} // namespace qe::settings
