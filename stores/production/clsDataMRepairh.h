#pragma once

#include "DatedNoteStore.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The headers of repair notes, t_mrepairh. A note is numbered from the day row of its note
// date in T_SItemNo, which the add books and the delete of the day's highest note sets back;
// the lines are kept by clsDataMRepairi.
class clsDataMRepairh : public DatedNoteStore {
public:
    clsDataMRepairh();

    // Adds the header, with its entry time, and books its number in the day row strTableName
    // of its note date, made when Istatus is 0: 1 added; 0 the number exists (nothing
    // written); 2 error.
    qint16 AddRecord(core::clsMRepairh &Entity, const QString &strTableName, qint16 Istatus);
    // Rewrites the header of Entity's RepairNo but its entry time; the counter stays: 1 changed;
    // 0 none; 2 error.
    qint16 UpdateRecord(core::clsMRepairh &Entity);
    // Deletes the header of Entity's RepairNo, dated RepairDate for the counter: 1 done;
    // 2 error.
    qint16 DeleteRecord(core::clsMRepairh &Entity, const QString &strTableName);
    // Appends the twelve newest months with notes, newest first, as yyyymm in RepairNo: the
    // Integer 1 when some, empty when none, the Integer 2 on error.
    QVariant QueryLasted12month(QList<core::clsMRepairh> &objcollMonth);
    // Appends the numbers of the notes of the month RepairNo (yyyymm): 1 some; 0 none; 2 error.
    qint16 QueryMonthItem(QList<core::clsMRepairh> &objcollMonthItem, double RepairNo);
    // Fills the note of Entity's RepairNo, not its entry time: 1 found; 0 none; 2 error.
    qint16 GetItemByRepairNo(core::clsMRepairh &Entity);
    // Fills the note with the highest number, not its entry time: 1 found; 0 none; 2 error.
    qint16 GetLastestItem(core::clsMRepairh &Entity);
};

} // namespace prodstore
