#include "BackupSchedule.h"

#include "DatabaseTools.h"
#include "app/shell/Session.h"
#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"
#include "platform/db/ServerClock.h"
#include "platform/ui/StepFailed.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace sysapp {

namespace {

// How often the scheduler looks for rows that are due, in milliseconds.
constexpr int LookInterval = 30000;

QString &configPath()
{
    static QString path;
    return path;
}

// The keys of a kind: the folder, the row count, and the key a row's day is kept under.
struct ScheduleKeys {
    QString folder;
    QString count;
    QString day;
};

ScheduleKeys keysOf(ScheduleKind kind)
{
    switch (kind) {
    case ScheduleKind::Daily:
        return {QStringLiteral("daypath"), QStringLiteral("daybaknum"), {}};
    case ScheduleKind::Weekly:
        return {QStringLiteral("weekpath"), QStringLiteral("weekbaknum"),
                QStringLiteral("weekbakweek")};
    case ScheduleKind::Monthly:
        return {QStringLiteral("monthpath"), QStringLiteral("monthbaknum"),
                QStringLiteral("monthbakmonth")};
    }
    return {};
}

// The row's day as Qt counts it: a weekday 1 (Monday) to 7, or a day of the month.
bool dayMatches(ScheduleKind kind, const QString &day, const QDate &date)
{
    switch (kind) {
    case ScheduleKind::Daily:
        return true;
    case ScheduleKind::Weekly: {
        const int sundayFirst = int(weekdayTexts().indexOf(day));
        return sundayFirst >= 0 && (sundayFirst == 0 ? 7 : sundayFirst) == date.dayOfWeek();
    }
    case ScheduleKind::Monthly:
        return day.toInt() == date.day();
    }
    return false;
}

} // namespace

QString configIniPath()
{
    return configPath().isEmpty()
               ? QCoreApplication::applicationDirPath() + QStringLiteral("/config.ini")
               : configPath();
}

void setConfigIniPath(const QString &path)
{
    configPath() = path;
}

ScheduleCompany sessionCompany()
{
    const qe::db::ConnectionSettings settings = qe::db::ConnectionSettings::ofSession();
    return {settings.server, settings.database};
}

QString schedulePrefix(ScheduleKind kind)
{
    switch (kind) {
    case ScheduleKind::Daily:
        return QStringLiteral("daybak");
    case ScheduleKind::Weekly:
        return QStringLiteral("weekbak");
    case ScheduleKind::Monthly:
        return QStringLiteral("monthbak");
    }
    return {};
}

ScheduleList readSchedule(ScheduleKind kind)
{
    QSettings ini(configIniPath(), QSettings::IniFormat);
    const QString prefix = schedulePrefix(kind);
    const ScheduleKeys keys = keysOf(kind);
    ini.beginGroup(prefix);
    ScheduleList list{ini.value(keys.folder).toString(), {}, {}};
    list.company = {ini.value(QStringLiteral("server")).toString(),
                    ini.value(QStringLiteral("database")).toString()};
    const int count = ini.value(keys.count).toInt();
    for (int n = 1; n <= count; ++n)
        list.rows.append(
            {keys.day.isEmpty() ? QString() : ini.value(keys.day + QString::number(n)).toString(),
             ini.value(prefix + QStringLiteral("time") + QString::number(n)).toString(),
             ini.value(prefix + QString::number(n)).toString()});
    return list;
}

void writeSchedule(ScheduleKind kind, const ScheduleList &list)
{
    QSettings ini(configIniPath(), QSettings::IniFormat);
    const QString prefix = schedulePrefix(kind);
    const ScheduleKeys keys = keysOf(kind);
    ini.beginGroup(prefix);
    ini.setValue(keys.folder, list.folder);
    ini.setValue(keys.count, int(list.rows.size()));
    const ScheduleCompany company = sessionCompany();
    ini.setValue(QStringLiteral("server"), company.server);
    ini.setValue(QStringLiteral("database"), company.database);
    for (int n = 1; n <= list.rows.size(); ++n) {
        const ScheduleRow &row = list.rows[n - 1];
        if (!keys.day.isEmpty())
            ini.setValue(keys.day + QString::number(n), row.day);
        ini.setValue(prefix + QStringLiteral("time") + QString::number(n), row.time);
        ini.setValue(prefix + QString::number(n), row.content);
    }
    ini.endGroup();
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return;
    // A config.ini that cannot be written is told in the file system's own words, where it
    // gives them.
    QFile file(configIniPath());
    if (!file.open(QIODevice::ReadWrite))
        throw qe::ui::StepFailed(file.errorString());
    throw qe::ui::StepFailed(QStringLiteral("无法写入 %1").arg(configIniPath()));
}

const QStringList &weekdayTexts()
{
    static const QStringList days{QStringLiteral("星期日"), QStringLiteral("星期一"),
                                  QStringLiteral("星期二"), QStringLiteral("星期三"),
                                  QStringLiteral("星期四"), QStringLiteral("星期五"),
                                  QStringLiteral("星期六")};
    return days;
}

bool isBackupTime(const QString &time)
{
    if (time.size() != 8 || time[2] != u':' || time[5] != u':')
        return false;
    const int limits[] = {23, 59, 59};
    for (int part = 0; part < 3; ++part) {
        const QString digits = time.mid(part * 3, 2);
        if (!digits[0].isDigit() || !digits[1].isDigit() || digits.toInt() > limits[part])
            return false;
    }
    return true;
}

QString scheduleRowError(ScheduleKind kind, const ScheduleRow &row)
{
    if (kind == ScheduleKind::Weekly && row.day.isEmpty())
        return QStringLiteral("请选择在星期几备份！");
    if (kind == ScheduleKind::Monthly && row.day.isEmpty())
        return QStringLiteral("请选择在月的第几天备份！");
    if (row.time.isEmpty())
        return QStringLiteral("备份时间不能为空！");
    if (!isBackupTime(row.time))
        return QStringLiteral("备份时间格式不正确，正确的例如23:59:59！");
    if (row.content.isEmpty())
        return QStringLiteral("请选择备份内容！");
    return {};
}

std::optional<QDateTime> dueBetween(ScheduleKind kind, const ScheduleRow &row,
                                    const QDateTime &after, const QDateTime &upTo)
{
    if (!isBackupTime(row.time))
        return std::nullopt;
    const QTime time = QTime::fromString(row.time, QStringLiteral("HH:mm:ss"));
    for (QDate day = after.date(); day <= upTo.date(); day = day.addDays(1)) {
        const QDateTime at(day, time);
        if (at > after && at <= upTo && dayMatches(kind, row.day, day))
            return at;
    }
    return std::nullopt;
}

QString scheduledBackupName(const QDateTime &due)
{
    return backupStamp(due) + QStringLiteral(".bak");
}

BackupScheduler::BackupScheduler(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(LookInterval);
    connect(&m_timer, &QTimer::timeout, this, [this] { look(); });
    m_timer.start();
}

void BackupScheduler::look()
{
    const QDateTime after = m_lastLook;
    m_lastLook = {};
    if (shell::Session::current().userId.isEmpty())
        return; // nobody is logged in: no account to back up with
    QDateTime now;
    ScheduleCompany company;
    try {
        now = qe::db::GetServerTime().toDateTime();
        company = sessionCompany();
    } catch (const qe::db::DbError &e) {
        qWarning("scheduled backups: the session's server or settings cannot be read: %s",
                 qPrintable(e.text()));
        return;
    }
    m_lastLook = now;
    const QDateTime since = after.isValid() ? after : now.addMSecs(-LookInterval);
    for (ScheduleKind kind : {ScheduleKind::Daily, ScheduleKind::Weekly, ScheduleKind::Monthly}) {
        const ScheduleList list = readSchedule(kind);
        if (list.company != company)
            continue;
        for (const ScheduleRow &row : list.rows) {
            const auto due = dueBetween(kind, row, since, now);
            if (!due || list.folder.isEmpty())
                continue;
            auto *backup = new BackupRun(this);
            const QString file = QDir(list.folder).filePath(scheduledBackupName(*due));
            connect(backup, &BackupRun::finished, this, [backup, file](const QString &error) {
                if (!error.isEmpty())
                    qWarning("scheduled backup %s failed: %s", qPrintable(file), qPrintable(error));
                backup->deleteLater();
            });
            try {
                backup->start(row.content, file);
            } catch (const std::exception &e) {
                qWarning("scheduled backup %s failed: %s", qPrintable(file), e.what());
                backup->deleteLater();
            }
        }
    }
}

} // namespace sysapp
