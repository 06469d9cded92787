#pragma once

#include "platform/db/Store.h"
#include "records/core/StockRecords.h"

#include <optional>

namespace stockstore {

// The places of each warehouse t_wareplace (pairs of warehouse and place).
class clsDataWarePlace : public qe::db::Store {
public:
    // 1 added, 0 the pair exists or the warehouse is no longer stored (nothing written), 2
    // error. Whether another warehouse holds the place is QueryWPlaceNameAndWPlaceID's
    // question, not tested here.
    qint16 AddRecord(core::clsWarePlace &Entity);
    // The pair (WareNameID, PlaceID) becomes the record's pair: 1 done, 0 no such pair,
    // 2 error.
    qint16 UpdateRecord(core::clsWarePlace &Entity, const QString &WareNameID,
                        const QString &PlaceID);
    // 1 done, also when no such pair; 2 error.
    qint16 DeleteRecord(const QString &WareNameID, const QString &PlaceID);
    // Every pair appended: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWarePlace> &collAllitem);
    // The places of the warehouse named WareName, name and identifier: 1 some appended,
    // 0 none; 2 error, also when two warehouses bear the name.
    qint16 QueryAllPlaceName(QList<core::clsWPlace> &collAllWarePlace, const QString &WareName);
    // Whether a place, by identifier (OperateColum 1) or name (2), exists and is free:
    // 0 it is free, the record filled (also 0 for any other OperateColum, nothing read);
    // 3 no such place (record untouched); 4 a warehouse holds it, and the caller holds no
    // record afterwards; 2 error.
    qint16 QueryWPlaceNameAndWPlaceID(std::optional<core::clsWPlace> &Entity,
                                      const QString &PlaceIDorPlaceName, qint16 OperateColum);
    // The places no warehouse holds, name and identifier: 1 some appended, 0 none, 2 error.
    qint16 QueryAllNoUsePlace(QList<core::clsWPlace> &collNoUsePlace);
    // The name of the place PlaceID, or the empty text when there is none; 0 always.
    qint16 QueryPlaceName(core::clsWPlace &Entity);
};

} // namespace stockstore
