#pragma once

#include "platform/db/Store.h"
#include "records/core/FinRecords.h"

namespace finstore {

// T_FCostYMSet: the month from which cost accounting starts. Writes answer 2 when the date is
// taken and 0 on an error.
class clsDataFCostYMSet : public qe::db::Store {
public:
    // Appends every row: 1 rows appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsFCostYMSet> &colFCostYMSet);
    // 1 added, 2 the date exists (nothing written), 0 error.
    qint16 AddRecord(core::clsFCostYMSet &entity);
    // Moves the row of the old date to the new one: 1 done, 2 the new date is another row's
    // (nothing written), 0 error, also when no row has the old date.
    qint16 UpdateRecord(core::clsFCostYMSet &objEntFCostYMSet,
                        core::clsFCostYMSet &objEntOldFCostYMSet);
    // 1 deleted, 0 error, also when no row has the date.
    qint16 DeleteRecord(core::clsFCostYMSet &entity);
};

} // namespace finstore
