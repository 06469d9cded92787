#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// Single-level bills of materials T_EBOM: one line per parent item and component.
class clsDataEBOM : public qe::db::Store {
public:
    // Deletes every line of the parent; 1 lines deleted, 2 the parent had none, 0 error.
    qint16 DeleteByGoodsNo(const QString &strGoodsNo);
    // 1 deleted, 0 error or no such line.
    qint16 DeleteRecord(core::clsEBom &entity);
    // Rewrites the parent's line for component strPartNo, giving it the record's PartNo;
    // 1 done, 2 the parent has a line for the new component (nothing written), 0 error or no
    // line for strPartNo.
    qint16 UpdateRecord(const QString &strPartNo, core::clsEBom &entity);
    // Whether the item is a component of any parent: 1 yes, 0 no, 2 error.
    qint16 QueryByPartNo(const QString &strPartNo);
    // Appends the lines of the parent objEntEItem.ItemNo in component order; 1 rows, 0 none,
    // 2 error.
    qint16 QueryByGoodsNo(QList<core::clsEBom> &colEBOM, core::clsEItem &objEntEItem);
    // 1 added, 2 the parent has a line for the component (nothing written), 0 error.
    qint16 AddRecord(core::clsEBom &entity);
};

} // namespace engstore
