#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The warehouses t_warename.
class clsDataWareName : public qe::db::Store {
public:
    // 1 added, 0 the identifier exists (nothing written), 2 error.
    qint16 AddRecord(core::clsWareName &Entity);
    // Rewrites identifier and name of the warehouse strid (a new identifier is not tested
    // here): 1 done, 0 no such warehouse, 2 error.
    qint16 UpdateRecord(core::clsWareName &Entity, const QString &strid);
    // Deletes the warehouse and its places' assignments: 1 done, also when nothing matched;
    // 2 error (nothing deleted).
    qint16 DeleteRecord(const QString &WareNameID);
    // Every warehouse appended: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWareName> &collAllitem);
    // The name of the warehouse WareNameID: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryWareNameByWareNameID(core::clsWareName &Entity);
};

} // namespace stockstore
