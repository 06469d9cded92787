#pragma once

#include "IdNameFilter.h"
#include "records/core/StockRecords.h"

namespace stockstore {

// The storage places T_WPlace.
class clsDataWPlace : public qe::db::Store {
public:
    // The places the filter selects: 1 some appended, 0 none, 2 error.
    qint16 QueryByStrSql(QList<core::clsWPlace> &colWPlace, const IdNameFilter &StrSql);
    // Every place of identifier strid takes the record's identifier and name (a new
    // identifier is not tested here): 0 done, also when no place had strid; 2 error.
    qint16 UpdateRecord(core::clsWPlace &Entity, const QString &strid);
    // Deletes the place (its warehouse assignments and stock rows stay): 0 done, also when
    // nothing matched; 2 error.
    qint16 DeleteRecord(core::clsWPlace &collitem);
    // 1 added, 0 the identifier exists (nothing written), 2 error.
    qint16 AddRecord(core::clsWPlace &Entity);
    // Every place appended: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsWPlace> &collitem);
    // The name of the place PlaceID: 1 found, 0 none (record untouched), 2 error.
    qint16 QueryPlaceNameByPlaceID(core::clsWPlace &Entity);
    // The identifier of the first place named PlaceName: 1 found, 0 none (record untouched),
    // 2 error.
    qint16 GetPlaceIDByPlaceName(core::clsWPlace &Entity);
    // The names of the places where the item has stock above zero, identifiers left empty:
    // 1 some appended, 0 none, 2 error.
    qint16 GetPlaceNameByItemNo(QList<core::clsWPlace> &objcollPlaceName, const QString &ItemNo);
};

} // namespace stockstore
