/*
 * Splits the account file into a hash and copies its values into the settings through MyIni's
 * static functions, which work on the path set just before. The exit code is 2 for a wrong
 * argument count, 1 for an unreadable file or a SettingsError from setPassword, and 0 otherwise.
 */
#include "platform/settings/MyIni.h"
#include "platform/settings/SettingsError.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

// qe-myini MYINI CREDENTIALS DATABASE
// Points my.ini at the private server whose account file CREDENTIALS (user=, password=,
// socket= lines) the server script wrote; the password goes into my.ini sealed.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: qe-myini MYINI CREDENTIALS DATABASE\n");
        return 2;
    }
    QFile file(args[2]);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "qe-myini: cannot read %s\n", qPrintable(args[2]));
        return 1;
    }
    QHash<QString, QString> credentials;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // The split is at the first equals sign, so password=a=b gives the value a=b. Lines
        // without a sign, or with nothing before it, are skipped, and spaces are kept.
        if (eq > 0)
            credentials.insert(line.left(eq), line.mid(eq + 1));
    }
    using qe::settings::MyIni;
    MyIni::setPath(args[1]);
    // The socket entry is stored as serverIP; an entry the file lacks yields an empty string.
    MyIni::setValue(QStringLiteral("serverIP"), credentials.value(QStringLiteral("socket")));
    MyIni::setValue(QStringLiteral("servername"), args[3]);
    MyIni::setValue(QStringLiteral("serverUID"), credentials.value(QStringLiteral("user")));
    try {
        MyIni::setPassword(credentials.value(QStringLiteral("password")));
    } catch (const qe::settings::SettingsError &e) {
        std::fprintf(stderr, "qe-myini: %s\n", qPrintable(e.text()));
        return 1;
    }
    return 0;
}
