#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The semi-finished types T_EHalfGType.
class clsDataEHalfGType : public qe::db::Store {
public:
    // Looks the type up by its name (not by its identifier) and sets ID; 1 found, 0 none,
    // 2 error.
    qint16 QueryByID(core::clsEHalfGType &entity);
    // Appends every type; 1 rows, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsEHalfGType> &colEHalfGType);
    // 1 added, 2 identifier exists (nothing written), 0 error.
    qint16 AddRecord(core::clsEHalfGType &entity);
    // Deletes the type; 0 in every case (a failure shows only in its message).
    qint16 DeleteRecord(core::clsEHalfGType &entity);
    // Rewrites the type stored under sHalfTypeId; identifiers and name are trimmed. 1 done
    // (also when none matched), 0 error.
    qint16 UpdateRecord(core::clsEHalfGType &entity, const QString &sHalfTypeId);
};

} // namespace engstore
