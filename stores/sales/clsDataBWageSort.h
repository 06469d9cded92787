#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The wage items T_BWageSort of goods types and half-goods types, one per type and item.
class clsDataBWageSort : public qe::db::Store {
public:
    // 1 deleted, 2 no such item, 0 error.
    qint16 DeleteRecord(core::clsBWageSort &Entity);
    // 1 added, 2 the type has the item (nothing written), 0 error.
    qint16 AddRecord(core::clsBWageSort &Entity);
    // Appends the items of the half-goods types and goods types of the name (a null column
    // reads as 0, a text as "0"): 1 some, 0 none, 2 error.
    qint16 QueryByGoodType(QList<core::clsBWageSort> &colBWageSort, const QString &strGoodType);
};

} // namespace salesstore
