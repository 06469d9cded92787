#pragma once

#include "platform/db/DocumentNumbers.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The warehouse scrap note headers t_wscraph, numbered by note date through the T_SItemNo day
// row of the counter name the caller passes ("t_WScraph" from the scrap window). Saved notes
// are never changed; the month tree carries month keys YYYYMM in ScrapNo.
class clsDataWScraph : public qe::db::NumberedStore {
public:
    // Adds the header and books its number in the day row, in one transaction; Istatus
    // non-zero: the caller found the day row and numbered from it. 1 added, 0 the number
    // exists (nothing written, no message), 2 error.
    qint16 AddRecord(core::clsWScraph &Entity, const QString &strTableName, qint16 Istatus);
    // Deletes the header (not its lines) and, when it held the day's highest number, lowers
    // the day row to the day's highest left or removes it: 1 (also when there was no such
    // note), 2 error.
    qint16 DeleteRecord(core::clsWScraph &Entity, const QString &strTableName);
    // Appends the twelve newest month keys, newest first: 1 some, empty when none, 2 error.
    QVariant QueryLasted12month(QList<core::clsWScraph> &objcollMonth);
    // Appends the numbers of the notes of month ScrapNo (YYYYMM): 1 some, 0 none, 2 error.
    qint16 QueryMonthItem(QList<core::clsWScraph> &objcollMonthItem, double ScrapNo);
    // Fills the note ScrapNo names: 1 found, 0 none, 2 error.
    qint16 GetItemByScrapNo(core::clsWScraph &Entity);
    // Fills the newest note but its save time: 1 found, 0 none, 2 error.
    qint16 GetLastestItem(core::clsWScraph &Entity);
};

} // namespace stockstore
