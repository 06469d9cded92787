#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The order types T_BOrderType: the names documents choose from.
class clsDataBOrderType : public qe::db::Store {
public:
    // Appends every order type; 0 always.
    qint16 QueryAll(QList<core::clsBOrderType> &objColl);
    // 1 added, 2 the name exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBOrderType &Entity);
    // Deletes the name; a name not held shows the error. 0 always.
    qint16 DeleteRecord(core::clsBOrderType &Entity);
    // Renames PrdNo to OrderType: 1 also when no row had the old name, 3 error.
    qint16 UpdateRecord(core::clsBOrderType &Entity, const QString &PrdNo);
};

} // namespace salesstore
