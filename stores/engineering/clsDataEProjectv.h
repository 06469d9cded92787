#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The revision lines T_EProjectv of engineering sheets.
class clsDataEProjectv : public qe::db::Store {
public:
    // Appends the revision lines of the product objEntEItem.ItemNo; 1 rows, 0 none, 2 error.
    qint16 QueryByItemNo(QList<core::clsEProjectv> &colEProjectv, core::clsEItem &objEntEItem);
    // Deletes every revision line of the product; 1 done (also when it had none), 0 error.
    qint16 DeleteByItemNo(const QString &strItemNo);
    // 1 added, 2 the sheet has a revision of that number (nothing written), 0 error.
    qint16 AddRecord(core::clsEProjectv &entity);
};

} // namespace engstore
