#include "BackupTasks.h"

#include "DatabaseTools.h"
#include "platform/db/ConnectionSettings.h"
#include "platform/ui/StepFailed.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace sysapp {

namespace {

// How long crontab may take to list or take the table, in milliseconds.
constexpr int CrontabWait = 30000;

// The mark that ends each line of a task, followed by the task's name.
const QString taskMark = QStringLiteral(" # QuennickERP ");

[[noreturn]] void fail(const QString &text)
{
    throw qe::ui::StepFailed(text);
}

// A word the shell takes as it stands, whatever characters it holds.
QString shellWord(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
           QLatin1Char('\'');
}

// The row's weekday for crontab (0 Sunday to 6 Saturday) or day of the month.
QString cronDay(ScheduleKind kind, const ScheduleRow &row)
{
    if (kind == ScheduleKind::Weekly)
        return QString::number(weekdayTexts().indexOf(row.day));
    return QString::number(row.day.toInt());
}

// The folder the dump tool was found in, or "" when it is not on the search path.
QString toolFolder()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("mariadb-dump"));
    return tool.isEmpty() ? QString() : QFileInfo(tool).absolutePath();
}

// crontab run with the arguments and the input; what it printed, or false and what it said.
struct CrontabAnswer {
    bool done;
    QString output;
    QString error;
};

CrontabAnswer runCrontab(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(crontabProgram(), arguments);
    if (!process.waitForStarted())
        return {false, {}, process.errorString()};
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(CrontabWait)) {
        process.kill();
        process.waitForFinished();
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return {true, output, {}};
    return {false, output, toolError(process)};
}

// This user's crontab, or nothing when the user has none yet.
CrontabAnswer readCrontab()
{
    CrontabAnswer table = runCrontab({QStringLiteral("-l")});
    if (!table.done && table.output.isEmpty() &&
        table.error.startsWith(QStringLiteral("no crontab for ")))
        return {true, {}, {}};
    return table;
}

void writeScript(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ExeOwner) ||
        file.write(text.toUtf8()) < 0 || !file.flush())
        fail(file.errorString());
}

void writeOptionFile(ScheduleKind kind)
{
    const QString path = backupOptionsPath(kind);
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner))
        fail(QStringLiteral("无法建立目录 %1").arg(folder));
    writeClientOptions(path);
}

// Refuses, before anything is changed, a folder whose scripts another account could change (one
// not owned by this account, or that its group or others may write), whose name no crontab
// line can hold (a line break; a backslash, which crontab reads as an escape, and which the
// cron daemons do not read alike before a "%" or another backslash), or that is not a full path
// (the scheduler runs the tasks from the home folder, not from the program's current folder).
void checkBackupFolder(const QString &folder)
{
    if (folder.contains(QLatin1Char('\n')) || folder.contains(QLatin1Char('\r')))
        fail(QStringLiteral("备份路径中不能有换行符：%1").arg(folder));
    if (folder.contains(QLatin1Char('\\')))
        fail(QStringLiteral("备份路径中不能有反斜杠“\\”：%1").arg(folder));
    if (!QDir::isAbsolutePath(folder))
        fail(QStringLiteral("备份路径必须是完整路径（以“/”开头）：%1").arg(folder));
    const QFileInfo info(folder);
    if (!info.isDir())
        fail(QStringLiteral("备份路径不存在：%1").arg(folder));
    if (info.ownerId() != geteuid() ||
        (info.permissions() & (QFileDevice::WriteGroup | QFileDevice::WriteOther)))
        fail(QStringLiteral("备份路径必须是只有本用户才能写入的目录：%1").arg(folder));
}

// Removes what the kind's earlier save left, as config.ini describes it: the scripts of its
// rows and the kind's option file. A file already gone is passed over.
void removeBackupScripts(ScheduleKind kind, const ScheduleList &stored)
{
    if (!stored.folder.isEmpty())
        for (int n = 1; n <= stored.rows.size(); ++n)
            QFile::remove(backupScriptPath(stored.folder, kind, n));
    QFile::remove(backupOptionsPath(kind));
}

// Makes the list's tasks: the option file (when there are rows), a script per row, and the
// crontab with every earlier line of the kind replaced by the list's. A list without rows only
// takes the kind's lines out, and a crontab that cannot be read or written then is passed over.
void registerBackupTasks(ScheduleKind kind, const ScheduleList &list)
{
    const bool scheduled = !list.rows.isEmpty();
    QStringList lines;
    if (scheduled) {
        writeOptionFile(kind);
        const QString database = qe::db::ConnectionSettings::ofSession().database;
        const QString tools = toolFolder();
        for (int n = 1; n <= list.rows.size(); ++n) {
            const ScheduleRow &row = list.rows[n - 1];
            const QString script = backupScriptPath(list.folder, kind, n);
            lines << backupTaskLine(kind, n, row, script);
            writeScript(script, backupScript(row, list.folder, backupOptionsPath(kind), database,
                                             tools));
        }
    }
    const CrontabAnswer table = readCrontab();
    if (!table.done) {
        if (scheduled)
            fail(table.error);
        return;
    }
    const QRegularExpression kindsLine(QRegularExpression::escape(taskMark + schedulePrefix(kind)) +
                                       QStringLiteral("\\d+$"));
    QStringList kept = table.output.split(QLatin1Char('\n'));
    if (kept.last().isEmpty())
        kept.removeLast();
    const qsizetype before = kept.size();
    kept.removeIf([&](const QString &line) { return kindsLine.match(line).hasMatch(); });
    if (!scheduled && kept.size() == before)
        return; // nothing of the kind to take out
    const QString text = (kept + lines).join(QLatin1Char('\n')) + QLatin1Char('\n');
    const CrontabAnswer written = runCrontab({QStringLiteral("-")}, text.toUtf8());
    if (!written.done && scheduled)
        fail(written.error);
}

} // namespace

QString crontabProgram()
{
    const QString chosen = qEnvironmentVariable("QE_CRONTAB");
    return chosen.isEmpty() ? QStringLiteral("crontab") : chosen;
}

QString backupTaskName(ScheduleKind kind, int n)
{
    return schedulePrefix(kind) + QString::number(n);
}

QString backupScriptPath(const QString &folder, ScheduleKind kind, int n)
{
    return QDir(folder).filePath(QLatin1Char('.') + backupTaskName(kind, n) +
                                 QStringLiteral(".sh"));
}

QString backupOptionsPath(ScheduleKind kind)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/QuennickERP/backup/") + schedulePrefix(kind) + QStringLiteral(".cnf");
}

QString backupScript(const ScheduleRow &row, const QString &folder, const QString &optionFile,
                     const QString &database, const QString &toolFolder)
{
    QStringList dump;
    // The result file is named when the script runs, from the server's day.
    for (const QString &argument : dumpArguments(optionFile, database, row.content, QString()))
        dump << (argument == QStringLiteral("--result-file=")
                     ? QStringLiteral("\"--result-file=$part\"")
                     : shellWord(argument));
    QString time = row.time;
    time.remove(QLatin1Char(':'));
    // The dump holds the company's data: it is made readable by this account alone.
    QStringList lines{QStringLiteral("#!/bin/sh"), QStringLiteral("umask 077")};
    if (!toolFolder.isEmpty())
        lines << QStringLiteral("PATH=") + shellWord(toolFolder) + QStringLiteral(":\"$PATH\"");
    lines << QStringLiteral("day=$(mariadb ") + shellWord(optionFileArgument(optionFile)) +
                 QStringLiteral(" -N -B -e 'select curdate() + 0') || exit 1")
          << QStringLiteral("file=") + shellWord(folder) + QStringLiteral("/\"${day}_") + time +
                 QStringLiteral(".bak\"")
          << QStringLiteral("part=\"$file.part\"")
          << QStringLiteral("mariadb-dump ") + dump.join(QLatin1Char(' ')) +
                 QStringLiteral(" && mv -f -- \"$part\" \"$file\" || { rm -f -- \"$part\"; "
                                "exit 1; }");
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString backupTaskLine(ScheduleKind kind, int n, const ScheduleRow &row, const QString &script)
{
    const int hour = row.time.mid(0, 2).toInt();
    const int minute = row.time.mid(3, 2).toInt();
    const int second = row.time.mid(6, 2).toInt();
    const QString when =
        kind == ScheduleKind::Daily    ? QStringLiteral("%1 %2 * * *").arg(minute).arg(hour)
        : kind == ScheduleKind::Weekly ? QStringLiteral("%1 %2 * * %3").arg(minute).arg(hour).arg(
                                             cronDay(kind, row))
                                       : QStringLiteral("%1 %2 %3 * *").arg(minute).arg(hour).arg(
                                             cronDay(kind, row));
    QString command = QStringLiteral("/bin/sh ") + shellWord(script);
    // A percent sign would begin the command's input unless escaped.
    command.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    // crontab counts minutes: the seconds of the row's time are waited for.
    if (second > 0)
        command.prepend(QStringLiteral("sleep %1 && ").arg(second));
    return when + QLatin1Char(' ') + command + taskMark + backupTaskName(kind, n);
}

void saveBackupTasks(ScheduleKind kind, const ScheduleList &list)
{
    // The system's crontab keeps the tasks of the account that runs it: run as root, the
    // program would make root's tasks, and they are only ever this user's.
    if (crontabProgram() == QStringLiteral("crontab") && geteuid() == 0)
        fail(QStringLiteral("不能以root用户创建自动备份，请以您自己的用户运行本程序后再保存！"));
    if (!list.rows.isEmpty())
        checkBackupFolder(list.folder);
    // What the kind's earlier save left goes first, as config.ini describes it now (an
    // imported list names its own folder and rows).
    removeBackupScripts(kind, readSchedule(kind));
    writeSchedule(kind, list);
    registerBackupTasks(kind, list);
}

} // namespace sysapp
