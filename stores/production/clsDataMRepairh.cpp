/*
 * Ties the numbered-note operations of DatedNoteStore to t_mrepairh and its number and date
 * columns. Adding and deleting go through the base, which keeps the day row in step with the
 * notes; an update touches the header alone. Both single-note reads share readNote.
 */
#include "clsDataMRepairh.h"

namespace prodstore {

using core::clsMRepairh;
using qe::db::Row;

namespace {

const QString notes = QStringLiteral("t_mrepairh");

// What a note read gives and an update writes: all but the entry time, which the add alone
// sets.
#define QE_MREPAIRH_TERMS "RepairNo", "RepairDate", "DepartmentID", "Remark", "Tabler"

void readNote(const Row &row, clsMRepairh &e)
{
    row.fill(e, {QE_MREPAIRH_TERMS});
}

} // namespace

clsDataMRepairh::clsDataMRepairh()
    : DatedNoteStore(notes, QStringLiteral("F_RepairNo"), QStringLiteral("F_RepairDate"))
{
}

qint16 clsDataMRepairh::AddRecord(clsMRepairh &Entity, const QString &strTableName, qint16 Istatus)
{
    // No column list is given, unlike in the update, so the entry time is written too.
    return addNote(insertOf(notes, Entity), Entity.RepairNo, Entity.RepairDate, strTableName,
                   Istatus);
}

qint16 clsDataMRepairh::UpdateRecord(clsMRepairh &Entity)
{
    // RepairNo is both written and searched for, so the number cannot change here.
    return cursorUpdateTested(
        updateOf(notes, Entity, {QE_MREPAIRH_TERMS}, numbered(Entity.RepairNo)), 0, 2);
}

qint16 clsDataMRepairh::DeleteRecord(clsMRepairh &Entity, const QString &strTableName)
{
    return deleteNote(Entity.RepairNo, Entity.RepairDate, strTableName);
}

QVariant clsDataMRepairh::QueryLasted12month(QList<clsMRepairh> &objcollMonth)
{
    // RepairNo holds a month in these records, for example 202403, which QueryMonthItem takes back
    // as its argument.
    return appendNewestMonths(objcollMonth, &clsMRepairh::RepairNo);
}

qint16 clsDataMRepairh::QueryMonthItem(QList<clsMRepairh> &objcollMonthItem, double RepairNo)
{
    return appendNotesOfMonth(objcollMonthItem, RepairNo, &clsMRepairh::RepairNo);
}

qint16 clsDataMRepairh::GetItemByRepairNo(clsMRepairh &Entity)
{
    return readRecord(noteNumbered(Entity.RepairNo),
                      [&](const Row &row) { readNote(row, Entity); });
}

qint16 clsDataMRepairh::GetLastestItem(clsMRepairh &Entity)
{
    return readRecord(latestNote(), [&](const Row &row) { readNote(row, Entity); });
}

} // namespace prodstore
