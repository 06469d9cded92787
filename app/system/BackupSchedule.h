#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

// The scheduled backups of config.ini: daily, weekly and monthly lists, each with its backup
// folder. While the program runs it makes every backup whose time has come.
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

// The company a kind backs up: the server and database of the login that saved it.
struct ScheduleCompany {
    QString server;
    QString database;
    bool operator==(const ScheduleCompany &) const = default;
};

struct ScheduleList {
    QString folder;
    QList<ScheduleRow> rows;
    // Read back from config.ini; writeSchedule always stores the session's own.
    ScheduleCompany company = {};
};

// The company of the logged-in session.
ScheduleCompany sessionCompany();

// config.ini in the program folder, unless a path was set.
QString configIniPath();
void setConfigIniPath(const QString &path);

// The kind's section and key prefix in config.ini: "daybak", "weekbak", "monthbak".
QString schedulePrefix(ScheduleKind kind);
ScheduleList readSchedule(ScheduleKind kind);
void writeSchedule(ScheduleKind kind, const ScheduleList &list);

// The weekdays as the lists show them, Sunday first.
const QStringList &weekdayTexts();
// Whether a time is written "hh:mm:ss" on the 24-hour clock.
bool isBackupTime(const QString &time);
// The message a row fails with when it is saved, in the order the rows are checked; empty
// when it passes.
QString scheduleRowError(ScheduleKind kind, const ScheduleRow &row);

// The moment in (after, upTo] at which the row is due, if any.
std::optional<QDateTime> dueBetween(ScheduleKind kind, const ScheduleRow &row,
                                    const QDateTime &after, const QDateTime &upTo);
// The file a scheduled backup of that moment writes: the day and the scheduled time.
QString scheduledBackupName(const QDateTime &due);

// Makes the scheduled backups while the program runs: every half minute it reads config.ini
// and starts the dump of every row whose time came since the last look, into its kind's
// folder, for the logged-in session. The rows' times are the database server's. A kind saved
// in another company (or never saved here, only imported) is not run: its rows wait for a
// session of their own company, and never write this one's tables under their file names.
class BackupScheduler : public QObject {
    Q_OBJECT
public:
    explicit BackupScheduler(QObject *parent = nullptr);
    // One look at the server's time: the rows due since the last look (at the first look, or
    // the first after a logout or a look the server did not answer, in the half minute before)
    // are started. Nobody logged in, or no answer from the server: nothing is started.
    void look();

private:
    QTimer m_timer;
    QDateTime m_lastLook;
};

} // namespace sysapp
