#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The sheet-item templates T_EProSort: numbered items per product type name.
class clsDataEProSort : public qe::db::Store {
public:
    // Renumbers and renames the type's item stored under the number strNo (text); 1 done,
    // 2 the new number is taken in the type (nothing written), 0 error, no item under strNo, or
    // strNo no number.
    qint16 UpdateRecord(core::clsEProSort &entity, const QString &strNo);
    // 1 deleted, 0 error or no such item.
    qint16 DeleteRecord(core::clsEProSort &entity);
    // 1 added, 2 the type has an item of that number (nothing written), 0 error.
    qint16 AddRecord(core::clsEProSort &entity);
    // Appends the items of the type in number order; 1 rows, 0 none, 2 error.
    qint16 QueryByGoodsType(QList<core::clsEProSort> &colEProSort, const QString &strGoodsType);
    // The same, read locking inside the caller's transaction: the items as they are stored now.
    qint16 QueryByGoodsTypeNow(QList<core::clsEProSort> &colEProSort, const QString &strGoodsType);
};

} // namespace engstore
