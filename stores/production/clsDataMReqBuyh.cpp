/*
 * Ties the numbered-note operations of DatedNoteStore to t_mreqbuyh and its number and date
 * columns. Adds and deletes also keep the day row of the requisition date; updates and reads leave
 * it alone.
 */
#include "clsDataMReqBuyh.h"

namespace prodstore {

using core::clsMReqBuyh;
using qe::db::Row;

namespace {

const QString requisitions = QStringLiteral("t_mreqbuyh");

} // namespace

clsDataMReqBuyh::clsDataMReqBuyh()
    : DatedNoteStore(requisitions, QStringLiteral("F_ReqNo"), QStringLiteral("F_ReqDate"))
{
}

qint16 clsDataMReqBuyh::AddRecord(clsMReqBuyh &Entity, const QString &strTableName, qint16 Istatus)
{
    return addNote(insertOf(requisitions, Entity), Entity.ReqNo, Entity.ReqDate, strTableName,
                   Istatus);
}

qint16 clsDataMReqBuyh::UpdateRecord(clsMReqBuyh &Entity)
{
    // The whole record is written, so a field left unset in Entity replaces the stored value.
    return cursorUpdateTested(updateOf(requisitions, Entity, numbered(Entity.ReqNo)), 0, 2);
}

qint16 clsDataMReqBuyh::DeleteRecord(clsMReqBuyh &Entity, const QString &strTableName)
{
    // ReqDate decides which day row is set back, so it must be the date the requisition was
    // numbered under.
    return deleteNote(Entity.ReqNo, Entity.ReqDate, strTableName);
}

QVariant clsDataMReqBuyh::QueryLasted12month(QList<clsMReqBuyh> &objcollMonth)
{
    return appendNewestMonths(objcollMonth, &clsMReqBuyh::ReqNo);
}

qint16 clsDataMReqBuyh::QueryMonthItem(QList<clsMReqBuyh> &objcollMonthItem, double ReqNo)
{
    // ReqNo is a month here, such as 202403, not a requisition number.
    return appendNotesOfMonth(objcollMonthItem, ReqNo, &clsMReqBuyh::ReqNo);
}

qint16 clsDataMReqBuyh::GetItemByReqNo(clsMReqBuyh &Entity)
{
    return readRecord(noteNumbered(Entity.ReqNo), [&](const Row &row) { row.fill(Entity); });
}

qint16 clsDataMReqBuyh::GetLastestItem(clsMReqBuyh &Entity)
{
    return readRecord(latestNote(), [&](const Row &row) { row.fill(Entity); });
}

} // namespace prodstore
