/*
 * Turns a finished run into figures a check can report. One half walks the journal files, counting
 * processes, ends and messages itself and passing each remaining record to callbacks, so every
 * mode shares one parser. The other half points this process at the run's settings, opens the
 * database and hands a Checker to the caller's function, turning database and settings errors into
 * an empty result.
 */
#include "Checking.h"

#include "platform/db/ConnectionSettings.h"
#include "platform/settings/SettingsError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace soak {

namespace {

// Whether a text holds what only the server or the driver says: English words, a socket or
// file path, an error number in brackets.
bool readsRaw(const QString &text)
{
    static const QRegularExpression raw(QStringLiteral("[A-Za-z]{3,}|/[a-z]|\\(\\d+\\)"));
    // The file name goes first because its "ini" alone is three letters and would match.
    return raw.match(QString(text).remove(QStringLiteral("my.ini"))).hasMatch();
}

} // namespace

JournalTally readJournals(const RunFolder &folder, const JournalReader &reader)
{
    JournalTally tally;
    const QDir dir(folder.journals());
    for (const QString &name : dir.entryList({QStringLiteral("*.log")}, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        ++tally.processes;
        reader.begin(name);
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList f = in.readLine().split(QLatin1Char('\t'));
            if (f.size() < 2)
                continue;
            if (f[0] == QLatin1String("E")) {
                ++tally.endedCleanly;
            } else if (f[0] == QLatin1String("M")) {
                if (f.size() < 3)
                    continue;
                ++tally.messages[f[1]];
                // The count goes up for each raw text, while only the first five are kept as
                // examples.
                if (readsRaw(f[2]) && tally.raw++ < 5)
                    tally.rawMessages << f[2];
                if (f[1] == nameOf(MessageKind::Other) && tally.otherMessages.size() < 5)
                    tally.otherMessages << f[2];
            } else {
                reader.line(f);
            }
        }
        reader.end();
    }
    return tally;
}

std::optional<QList<Outcome>> readBooks(const RunFolder &folder, const char *tool,
                                        const std::function<QList<Outcome>(Checker &)> &read)
{
    // Has to come before fromMyIni, which otherwise would not read the run's own my.ini.
    folder.use();
    try {
        Checker c(qe::db::openDatabase(qe::db::ConnectionSettings::fromMyIni()));
        // A statement that fails inside read throws too, so outcomes gathered before it are
        // dropped.
        return read(c);
    } catch (const qe::db::DbError &e) {
        std::fprintf(stderr, "%s: %s\n", tool, qPrintable(e.text()));
    } catch (const qe::settings::SettingsError &e) {
        std::fprintf(stderr, "%s: %s\n", tool, qPrintable(e.text()));
    }
    return std::nullopt;
}

} // namespace soak
