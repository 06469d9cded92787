/*
 * Keeps the daily, weekly and monthly backup schedules in one INI file, a group for each kind, and
 * checks single rows. Reading and writing take their key names from the same two helpers, so what
 * one stores the other finds. Both ask for the file's path at each call, so a path set later
 * applies from the next call on. Writing does not check the rows; that is a separate call for the
 * caller to make.
 */
#include "BackupSchedule.h"

#include "DatabaseTools.h"
#include "platform/ui/StepFailed.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

namespace sysapp {

namespace {

QString &configPath()
{
    // Returned by reference, so that setConfigIniPath can assign to the one stored path.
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
        // A daily row has no day; the empty key makes reading and writing pass over it.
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

} // namespace

// An empty stored path means config.ini beside the executable, so setting an empty path brings
// that default back.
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

// Rows are numbered from 1: the second weekly row is read from weekbakweek2, weekbaktime2 and
// weekbak2 in the group weekbak. A missing or non-numeric count reads as 0 and gives no rows; a
// missing text reads as empty.
ScheduleList readSchedule(ScheduleKind kind)
{
    QSettings ini(configIniPath(), QSettings::IniFormat);
    const QString prefix = schedulePrefix(kind);
    const ScheduleKeys keys = keysOf(kind);
    ini.beginGroup(prefix);
    ScheduleList list{ini.value(keys.folder).toString(), {}};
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
    // Rows left from a longer list keep their keys in the file; this count stops the reader before
    // them.
    ini.setValue(keys.count, int(list.rows.size()));
    for (int n = 1; n <= list.rows.size(); ++n) {
        const ScheduleRow &row = list.rows[n - 1];
        if (!keys.day.isEmpty())
            ini.setValue(keys.day + QString::number(n), row.day);
        ini.setValue(prefix + QStringLiteral("time") + QString::number(n), row.time);
        ini.setValue(prefix + QString::number(n), row.content);
    }
    ini.endGroup();
    // The values are written out here, so the status is asked only afterwards.
    ini.sync();
    if (ini.status() == QSettings::NoError)
        return;
    // A config.ini that cannot be written is told in the file system's own words, where it
    // gives them.
    QFile file(configIniPath());
    // Opened only to learn the system's reason; if opening succeeds, the general message below is
    // thrown instead.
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

// Days are plain numbers, so "1" is found and "01" is not.
const QStringList &monthDays()
{
    static const QStringList days = [] {
        QStringList list;
        for (int day = 1; day <= 31; ++day)
            list << QString::number(day);
        return list;
    }();
    return days;
}

bool isBackupTime(const QString &time)
{
    // The length is tested first, which keeps the fixed positions below within the text.
    if (time.size() != 8 || time[2] != u':' || time[5] != u':')
        return false;
    const int limits[] = {23, 59, 59};
    for (int part = 0; part < 3; ++part) {
        // The parts start at 0, 3 and 6. "23:59:59" passes, "24:00:00" fails on 24 > 23, and
        // "9:05:00" has already failed on its length.
        const QString digits = time.mid(part * 3, 2);
        const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
        // Both characters must be digits because toInt alone would also take a sign, as in "+5".
        if (!digit(digits[0]) || !digit(digits[1]) || digits.toInt() > limits[part])
            return false;
    }
    return true;
}

// The first failing check gives the message, in the order day, time, content; a daily row's day is
// ignored.
QString scheduleRowError(ScheduleKind kind, const ScheduleRow &row, const QStringList &tables)
{
    if (kind == ScheduleKind::Weekly && !weekdayTexts().contains(row.day))
        return QStringLiteral("请选择在星期几备份！");
    if (kind == ScheduleKind::Monthly && !monthDays().contains(row.day))
        return QStringLiteral("请选择在月的第几天备份！");
    if (row.time.isEmpty())
        return QStringLiteral("备份时间不能为空！");
    if (!isBackupTime(row.time))
        return QStringLiteral("备份时间格式不正确，正确的例如23:59:59！");
    if (row.content.isEmpty())
        return QStringLiteral("请选择备份内容！");
    return backupContentError(row.content, tables);
}

} // namespace sysapp
