#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The material lines T_EProjecti of engineering sheets: one line per product and material.
class clsDataEProjecti : public qe::db::Store {
public:
    // Deletes every material line of the product; 1 done (also when it had none), 0 error.
    qint16 DeleteByGoodsNo(const QString &strGoodsNo);
    // Appends the material lines of the product objEntEItem.ItemNo; 1 rows, 0 none, 2 error.
    qint16 QueryByGoodsNo(QList<core::clsEProjecti> &colEProjecti, core::clsEItem &objEntEItem);
    // 1 added, 2 the sheet has a line for the material (nothing written), 0 error.
    qint16 AddRecord(core::clsEProjecti &entity);
};

} // namespace engstore
