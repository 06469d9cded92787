#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The scheduled backups of config.ini: daily, weekly and monthly lists, each with its backup
// folder. Saving a kind makes its rows tasks of this system's scheduler (BackupTasks), which
// run them whether or not the program runs.
namespace sysapp {

enum class ScheduleKind { Daily, Weekly, Monthly };

// One scheduled backup: its weekday ("星期一") or day of the month ("1" to "31"), empty for a
// daily one; its time "hh:mm:ss"; its content (a table, or "全部").
struct ScheduleRow {
    QString day;
    QString time;
    QString content;
    bool operator==(const ScheduleRow &) const = default;
};

struct ScheduleList {
    QString folder;
    QList<ScheduleRow> rows;
};

// config.ini in the program folder, unless a path was set.
QString configIniPath();
void setConfigIniPath(const QString &path);

// The kind's section and key prefix in config.ini: "daybak", "weekbak", "monthbak".
QString schedulePrefix(ScheduleKind kind);
ScheduleList readSchedule(ScheduleKind kind);
void writeSchedule(ScheduleKind kind, const ScheduleList &list);

// The weekdays as the lists show them, Sunday first, and the days of the month "1" to "31".
const QStringList &weekdayTexts();
const QStringList &monthDays();
// Whether a time is written "hh:mm:ss" on the 24-hour clock.
bool isBackupTime(const QString &time);
// The message a row fails with when it is saved, in the order the rows are checked; empty
// when it passes. A weekday or day of the month that its list does not hold (from an
// imported config.ini) fails as an empty one does; a content must be "全部" or one of the
// company database's tables (what "show tables;" gave).
QString scheduleRowError(ScheduleKind kind, const ScheduleRow &row, const QStringList &tables);

} // namespace sysapp
