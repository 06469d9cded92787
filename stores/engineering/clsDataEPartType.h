#pragma once

#include "platform/db/Store.h"
#include "records/core/EngRecords.h"

namespace engstore {

// The material types T_EPartType.
class clsDataEPartType : public qe::db::Store {
public:
    // Appends every type; 1 rows, 0 none, 2 error (shown as "错误提示" with the error icon).
    qint16 QueryAll(QList<core::clsEPartType> &colEPartType);
    // 1 added, 2 identifier exists (nothing written), 0 error.
    qint16 AddRecord(core::clsEPartType &entity);
    // Deletes the type when it is stored (a missing one is no error); 0 in every case.
    qint16 DeleteRecord(core::clsEPartType &entity);
    // Rewrites the type stored under sPartTypeId; both identifiers are trimmed. 1 done (also
    // when none matched), 0 error.
    qint16 UpdateRecord(core::clsEPartType &entity, const QString &sPartTypeId);
};

} // namespace engstore
