#pragma once

#include "QItemiFilters.h"
#include "platform/db/Store.h"
#include "records/core/QualityRecords.h"

namespace qualitystore {

// The inspectors T_QCheck.
class clsDataQCheck : public qe::db::Store {
public:
    // Appends the inspectors whose code and name contain the filter's texts, by code:
    // 1 some, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsQCheck> &colQCheck, const QCheckFilter &filter);
    // Appends every inspector. Always empty.
    QVariant QueryAll(QList<core::clsQCheck> &colChecker);
    // The Integer 1 added, 2 the code exists (nothing written), 0 error.
    QVariant AddRecord(core::clsQCheck &entity);
    // Gives the row of code TempId the record's code and name, all trimmed: 1 also when no
    // row has TempId, 2 error.
    qint16 UpdateRecord(core::clsQCheck &entity, const QString &TempId);
    // 1 deleted, 0 no such code or error.
    qint16 DeleteRecord(core::clsQCheck &entity);
    // The name of the record's code (unchanged when none); 0 always.
    qint16 getCheckNameByID(core::clsQCheck &entity);
    // The code of the record's name, the lowest code when several share it (unchanged when
    // none); 0 always.
    qint16 getCheckIDByName(core::clsQCheck &entity);
};

} // namespace qualitystore
