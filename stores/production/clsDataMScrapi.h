#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The lines of production scrap notes T_MScrapi: one line per note and item. A scrap note
// records only; it moves no stock.
class clsDataMScrapi : public qe::db::Store {
public:
    // Deletes every line of the note ScrapNo names: 1 deleted, 2 the note had none, 0 error
    // (none deleted).
    qint16 DeleteByScrapNo(core::clsMScraph &Entity);
    // Appends the lines of the note ScrapNo names: 1 some, 0 none, 2 error.
    qint16 QueryByScrapNo(QList<core::clsMScrapi> &colMScrapi, core::clsMScraph &objEntMScraph);
    // 1 added, 2 the note already lists the item (nothing written), 0 error.
    qint16 AddRecord(core::clsMScrapi &Entity);
};

} // namespace prodstore
