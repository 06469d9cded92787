#pragma once

#include "platform/db/Store.h"
#include "records/core/ProdRecords.h"

namespace prodstore {

// The material receivers T_MTaker, who collect material from the warehouse: an identifier and
// a name each. Unlike the other production stores, 0 here means the identifier exists or was
// not found and 2 an error.
class clsDataMTaker : public qe::db::Store {
public:
    // Appends every receiver: 1 done, also when there is none; 2 error.
    qint16 QueryAll(QList<core::clsMTaker> &colTaker);
    // 1 added as the record holds it, blanks included; 0 the identifier exists (nothing
    // written); 2 error.
    qint16 AddRecord(core::clsMTaker &Entity);
    // Gives the receiver TempId the record's identifier and name, all three without their
    // blanks before and after: 1, also when no receiver matched; 2 error.
    qint16 UpdateRecord(core::clsMTaker &Entity, const QString &TempId);
    // 1 deleted, 0 no such receiver, 2 error.
    qint16 DeleteRecord(core::clsMTaker &Entity);
};

} // namespace prodstore
