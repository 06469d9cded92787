#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The headers of safety-stock notes, t_wsafeh. A note is numbered from the day row of its note
// date in T_SItemNo, which the add books and the delete sets back; transferring a note writes
// its safety quantities into the item stock rows and the MRP rows.
class clsDataWSafeh : public qe::db::NumberedStore {
public:
    // Adds the header and books its number in the day row strTableName of its note date, made
    // when Istatus is 0: 1 added; 0 the number exists (nothing written); 2 error.
    qint16 AddRecord(core::clsWSafeh &Entity, const QString &strTableName, qint16 Istatus);
    // 1 audit, 2 approval, 4 and 5 their withdrawal; 3 sets the flag and transfers the line
    // entity2. 1 done, also when nothing matched or for any other condition; 2 error.
    qint16 UpdateRecord(core::clsWSafeh &Entity, qint16 UpdateCondition, core::clsWSafei &entity2);
    // Deletes the header; when it held the day's highest number, the day row strTableName
    // follows the day's highest remaining number or goes. 1 done; 2 error.
    qint16 DeleteRecord(core::clsWSafeh &Entity, const QString &strTableName);
    // Appends the twelve newest months with notes, newest first, as YYYYMM in CoNo: the
    // Integer 1 when some, empty when none, the Integer 2 on error.
    QVariant QueryLasted12month(QList<core::clsWSafeh> &objcollMonth);
    // Appends the numbers of the notes of the month CoNo (YYYYMM): 1 some; 0 none; 2 error.
    qint16 QueryMonthItem(QList<core::clsWSafeh> &objcollMonthItem, double CoNo);
    // Fills the note of Entity's CoNo (not its times): 1 found; 0 none; 2 error.
    qint16 GetItemByCoNo(core::clsWSafeh &Entity);
    // Fills the note with the highest number (not its times): 1 found; 0 none; 2 error.
    qint16 GetLastestItem(core::clsWSafeh &Entity);
};

} // namespace stockstore
