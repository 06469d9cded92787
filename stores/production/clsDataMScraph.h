#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The headers of production scrap notes T_MScraph. A note is numbered by its note date: the
// date's highest number plus one, or the date's 001. Its lines are kept by clsDataMScrapi.
class clsDataMScraph : public qe::db::Store {
public:
    // Deletes the header (not its lines): 1 deleted, 2 no such note, 0 error.
    qint16 DeleteRecord(core::clsMScraph &Entity);
    // Rewrites the note from the record: 1 done, 0 error (a missing note is one).
    qint16 UpdateRecord(core::clsMScraph &Entity);
    // Fills the note ScrapNo names: 1 found, 0 none (record unchanged), 2 error. A notice or
    // batch without a value reads as "0".
    qint16 QueryByID(core::clsMScraph &Entity);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsMScraph &Entity);
    // The highest number of the notes dated mydate: 1 found, 0 none (left as it was), 2 error.
    qint16 QueryMaxScrapNo(const qe::OleDate &mydate, double &dblMaxScrapNo);
    // Whether a note is dated mydate: 1 yes, 0 no, 2 error.
    qint16 QueryDate(const qe::OleDate &mydate);
    // The numbers of the notes dated after the first day of the month eleven months before the
    // server's month, highest first, behind a 0 at index 0: 1 some, 0 none, 2 error.
    qint16 QueryAllScrapNo(QList<double> &dblScrapNo);
};

} // namespace prodstore
