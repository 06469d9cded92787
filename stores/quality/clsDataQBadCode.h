#pragma once

#include "platform/db/Store.h"
#include "records/core/QualityRecords.h"

namespace qualitystore {

// The defect codes T_QBadCode.
class clsDataQBadCode : public qe::db::Store {
public:
    // Appends every defect code. Always empty.
    QVariant QueryAll(QList<core::clsQBadCode> &colBadCode);
    // Fills name and code of the record's code; a code no row has leaves it. Always empty.
    QVariant QueryByBadCode(core::clsQBadCode &entity);
    // The Integer 1 added, 2 the code exists (nothing written), 0 error.
    QVariant AddRecord(core::clsQBadCode &entity);
    // Gives the row of code TempId the record's code and name, all trimmed: 1 also when no
    // row has TempId, 0 error.
    qint16 UpdateRecord(core::clsQBadCode &entity, const QString &TempId);
    // 1 deleted, 0 no such code or error.
    qint16 DeleteRecord(core::clsQBadCode &entity);
};

} // namespace qualitystore
