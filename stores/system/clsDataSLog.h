#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The usage log T_SLog: one row per opening of a function window, found again by user,
// right code and start time to the second.
class clsDataSLog : public qe::db::Store {
public:
    // Deletes the entries of the record's user, right code and start time; true once the
    // statement ran (also when nothing matched), false after an error.
    bool DeleteOneRecord(core::clsSLog &objEntSLog);
    // Deletes every entry of the calendar day of the record's start time.
    bool DeleteAllRecord(core::clsSLog &objEntSLog);
    // Appends the entries of the day of selDate, newest first; 1 appended, 0 none, 2 error.
    qint16 QueryByDate(QList<core::clsSLog> &colSLog, qe::OleDate &selDate);
    // Start times of the last 30 days by the server's date (and any later), newest first, at
    // indexes 1 to n; index 0 holds the zero date. 1 at least one, 0 none, 2 error.
    qint16 Query30day(QList<qe::OleDate> &datDate);
    // The entry of a window that opens (no end time); false after an error, with no message.
    bool SaveStartLog(core::clsSLog &objEntSLog);
    // Sets the end time of the entry the window wrote when it opened; false when it is gone
    // or after an error.
    bool SaveEndLog(core::clsSLog &objEntSLog);
};

} // namespace sysstore
