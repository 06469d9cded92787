#include "clsDataSLog.h"

namespace sysstore {

using core::clsSLog;
using qe::OleDate;
using qe::db::Row;
using qe::db::Statement;
using qe::db::Trap;

namespace {

// One entry: user, right code and the start time as "yyyy-mm-dd hh:mm:ss".
Statement entryOf(const QString &sql, const clsSLog &log)
{
    return {sql + QStringLiteral(" where F_UserID = ? and F_ModuleID = ? and F_StartTime = ?"),
            {log.UserID, log.ModuleID, log.StartTime.toTextTime()}};
}

// The entries whose start time lies on the calendar day of a date.
Statement dayOf(const QString &sql, OleDate day)
{
    const QString date = day.toText();
    return {sql + QStringLiteral(
                      " where F_StartTime >= ? and F_StartTime < date_add(?, interval 1 day)"),
            {date, date}};
}

} // namespace

bool clsDataSLog::DeleteOneRecord(clsSLog &objEntSLog)
{
    return statementUpdate(entryOf(QStringLiteral("delete from T_SLog"), objEntSLog), 0,
                           Trap::plain()) == 1;
}

bool clsDataSLog::DeleteAllRecord(clsSLog &objEntSLog)
{
    return statementUpdate(dayOf(QStringLiteral("delete from T_SLog"), objEntSLog.StartTime), 0,
                           Trap::plain()) == 1;
}

qint16 clsDataSLog::QueryByDate(QList<clsSLog> &colSLog, OleDate &selDate)
{
    Statement select = dayOf(QStringLiteral("select * from T_SLog"), selDate);
    select.sql += QStringLiteral(" order by F_StartTime desc");
    return readList(select, colSLog);
}

qint16 clsDataSLog::Query30day(QList<OleDate> &datDate)
{
    return trapped(Trap::plain(), 2, [&]() -> qint16 {
        // Emptied in the work, so a run made again after a deadlock lists the rows once.
        datDate = {OleDate()};
        qe::db::Cursor q = exec({QStringLiteral("select F_StartTime from T_SLog where "
                                                "to_days(curdate())-to_days(F_StartTime)<=30 "
                                                "order by F_StartTime desc")});
        while (q.next())
            datDate.append(Row(q).date(u"F_StartTime"));
        return datDate.size() > 1 ? 1 : 0;
    });
}

bool clsDataSLog::SaveStartLog(clsSLog &objEntSLog)
{
    return statementUpdate({QStringLiteral("insert into T_SLog (F_UserID, F_ModuleID, F_StartTime, "
                                           "F_IPAddress) values (?, ?, ?, ?)"),
                            {objEntSLog.UserID, objEntSLog.ModuleID,
                             objEntSLog.StartTime.toTextTime(), objEntSLog.IPAddress}},
                           0, Trap::silent()) == 1;
}

bool clsDataSLog::SaveEndLog(clsSLog &objEntSLog)
{
    // One entry still open: two windows of one code opened by the user in the same second
    // each close an entry of their own.
    Statement update = entryOf(QStringLiteral("update T_SLog set F_EndTime = ?"), objEntSLog);
    update.sql += QStringLiteral(" and F_EndTime is null");
    update.params.prepend(qe::kinds::dateToDb(objEntSLog.EndTime));
    return cursorUpdate(update, 0) == 1;
}

} // namespace sysstore
