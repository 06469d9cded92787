#pragma once

#include "BackupSchedule.h"

#include <QString>

// The scheduled backups as this system's scheduler runs them, whether or not the program runs:
// each row of a saved kind is a hidden script in the kind's folder and a line of this user's
// crontab (never another account's) that runs it at the row's time. The script dumps with the
// account of the session that saved the kind, which it reads from the kind's option file: a
// file only this account may read, in a folder of the user's configuration only this account
// may open, written anew at each save and removed when the kind has no row left. Neither the
// script nor the crontab holds the password.
namespace sysapp {

// The crontab program the tasks are kept with: the one QE_CRONTAB names when it is set (a
// stand-in that keeps the table elsewhere), else the system's crontab.
QString crontabProgram();

// The task of row n of a kind: the kind's prefix and n ("weekbak2").
QString backupTaskName(ScheduleKind kind, int n);
// Row n's script in a folder: the task's name, hidden (".weekbak2.sh").
QString backupScriptPath(const QString &folder, ScheduleKind kind, int n);
// The kind's option file ("weekbak.cnf" in the user's QuennickERP/backup folder).
QString backupOptionsPath(ScheduleKind kind);

// The script of a row: the tool folder put first on the search path (when the tools were
// found), then a dump of the row's content into the folder under the server's day and the
// row's time ("20260514_230000.bak"). The dump is written beside its name and takes it only
// once complete, so a run that fails leaves no file and an earlier one of the day stands; it
// is readable by this account alone.
QString backupScript(const ScheduleRow &row, const QString &folder, const QString &optionFile,
                     const QString &database, const QString &toolFolder);
// The crontab line that runs the script on the row's days at its time, marked with the task.
QString backupTaskLine(ScheduleKind kind, int n, const ScheduleRow &row, const QString &script);

// Saves a kind: a save by root through the system's crontab, and a folder whose scripts another
// account could change or that no crontab line names for certain (not a full path, a line break
// or a backslash in it), are refused before anything is changed; then what the kind's earlier save left goes (its scripts, as config.ini describes
// them now, its option file and every task of the kind), config.ini takes the list, and the
// list's option file, scripts and tasks are made. Throws qe::ui::StepFailed when a file cannot
// be written or crontab refuses the table; the save then stops where it is.
void saveBackupTasks(ScheduleKind kind, const ScheduleList &list);

} // namespace sysapp
