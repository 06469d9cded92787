#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The numbered sheet items T_EProjects of engineering sheets.
class clsDataEProjects : public qe::db::Store {
public:
    // Deletes every sheet item of the product; 1 done (also when it had none), 0 error.
    qint16 DeleteByItemNo(const QString &strItemNo);
    // Appends the sheet items of the product objEntEItem.ItemNo; 1 rows, 0 none,
    // 2 error.
    qint16 QueryByItemNo(QList<core::clsEProjects> &colEProjects, core::clsEItem &objEntEItem);
    // 1 added, 2 the sheet has an item of that number (nothing written), 0 error.
    qint16 AddRecord(core::clsEProjects &entity);
};

} // namespace engstore
