#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The finished-goods types T_EGoodsType.
class clsDataEGoodsType : public qe::db::Store {
public:
    // Looks the type up by its name and sets ID; 1 found, 0 none, 2 error.
    qint16 QueryID(core::clsEGoodsType &entity);
    // Appends every type; 1 rows, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsEGoodsType> &colEGoodsType);
    // 1 added, 2 identifier exists (nothing written), 0 error.
    qint16 AddRecord(core::clsEGoodsType &entity);
    // Deletes the type; 0 in every case (a failure shows only in its message).
    qint16 DeleteRecord(core::clsEGoodsType &entity);
    // Rewrites the type stored under GoodsTypeId (trimmed); 1 done (also when none matched),
    // 0 error.
    qint16 UpdateRecord(core::clsEGoodsType &entity, const QString &GoodsTypeId);
};

} // namespace engstore
