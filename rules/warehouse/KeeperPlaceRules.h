#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWPlace.h"
#include "stores/warehouse/clsDataWareEmp.h"
#include "stores/warehouse/clsDataWarePlace.h"

// Warehouse keepers, storage places and the places each warehouse holds.
namespace stockrules {

class clsBusWareEmp : public qe::rules::BusinessClass<stockstore::clsDataWareEmp> {
public:
    clsBusWareEmp();
    // A Variant holding 1 found (the identifier set), 0 none, 2 error.
    QVariant QueryIDByName(core::clsWareEmp &Entity) { return data().QueryIDByName(Entity); }
    qint16 QueryByStrSql(QList<core::clsWareEmp> &colWareEmp, const stockstore::IdNameFilter &StrSql)
    {
        return data().QueryByStrSql(colWareEmp, StrSql);
    }
    // strid: the identifier the keeper had before the edit.
    qint16 UpdateRecord(core::clsWareEmp &Entity, QString strid)
    {
        return data().UpdateRecord(Entity, strid);
    }
    qint16 DeleteRecord(core::clsWareEmp &Entity) { return data().DeleteRecord(Entity); }
    // 1 added, 0 the identifier is taken, 2 refused by the database (told by the store): a
    // refusal is not reported as an add.
    qint16 AddRecord(core::clsWareEmp &Entity) { return data().AddRecord(Entity); }
    qint16 QueryAll(QList<core::clsWareEmp> &collitem) { return data().QueryAll(collitem); }
    // The caller reads the name from the record.
    qint16 QueryWempName(core::clsWareEmp &Entity)
    {
        return qe::rules::zero(data().QueryWempName(Entity));
    }
    // 1 found (the name set), 0 none, 2 error.
    qint16 QueryName(core::clsWareEmp &Entity) { return qe::rules::integer(data().QueryName(Entity)); }
};

class clsBusWPlace : public qe::rules::BusinessClass<stockstore::clsDataWPlace> {
public:
    clsBusWPlace();
    // strid: the identifier the place had before the edit.
    qint16 UpdateRecord(core::clsWPlace &Entity, QString strid)
    {
        return qe::rules::zero(data().UpdateRecord(Entity, strid));
    }
    // 0 deleted, 2 refused by the database (told by the store): the place list keeps a row
    // whose delete was refused.
    qint16 DeleteRecord(core::clsWPlace &collitem) { return data().DeleteRecord(collitem); }
    // 1 added, 0 the identifier is taken, 2 refused by the database (told by the store): a
    // refusal is not reported as an add.
    qint16 AddRecord(core::clsWPlace &collitem) { return data().AddRecord(collitem); }
    qint16 QueryAll(QList<core::clsWPlace> &collitem) { return data().QueryAll(collitem); }
    qint16 QueryByStrSql(QList<core::clsWPlace> &colWPlace, const stockstore::IdNameFilter &StrSql)
    {
        return data().QueryByStrSql(colWPlace, StrSql);
    }
    qint16 QueryPlaceNameByPlaceID(core::clsWPlace &Entity)
    {
        return data().QueryPlaceNameByPlaceID(Entity);
    }
    qint16 GetPlaceIDByPlaceName(core::clsWPlace &Entity)
    {
        return data().GetPlaceIDByPlaceName(Entity);
    }
    // The places where the item's stock is above 0.
    qint16 GetPlaceNameByItemNo(QList<core::clsWPlace> &objcollPlaceName, QString ItemNo)
    {
        return data().GetPlaceNameByItemNo(objcollPlaceName, ItemNo);
    }
};

class clsBusWarePlace : public qe::rules::BusinessClass<stockstore::clsDataWarePlace> {
public:
    clsBusWarePlace();
    // 1 added; 0 the pair exists, or the warehouse is no longer stored ("添加失败！"); 2 error
    // ("数据出错！" after the store's message).
    qint16 AddRecord(core::clsWarePlace &Entity);
    // WareNameID and PlaceID: the pair before the edit. 0 no such pair ("更新失败！").
    qint16 UpdateRecord(core::clsWarePlace &Entity, QString WareNameID, QString PlaceID);
    qint16 DeleteRecord(QString WareNameID, QString PlaceID);
    qint16 QueryAll(QList<core::clsWarePlace> &collAllitem) { return data().QueryAll(collAllitem); }
    qint16 QueryAllPlaceName(QList<core::clsWPlace> &collAllWarePlace, QString WareName)
    {
        return data().QueryAllPlaceName(collAllWarePlace, WareName);
    }
    // OperateColum 1 by identifier, 2 by name: 0 the place is free, 3 no such place, 4 a
    // warehouse holds it, 2 error.
    qint16 QueryWPlaceNameAndWPlaceID(std::optional<core::clsWPlace> &Entity,
                                      QString PlaceIDorPlaceName, qint16 OperateColum)
    {
        return data().QueryWPlaceNameAndWPlaceID(Entity, PlaceIDorPlaceName, OperateColum);
    }
    qint16 QueryAllNoUsePlace(QList<core::clsWPlace> &collNoUsePlace)
    {
        return data().QueryAllNoUsePlace(collNoUsePlace);
    }
    // The caller reads the name from the record.
    qint16 QueryPlaceName(core::clsWPlace &Entity)
    {
        return qe::rules::zero(data().QueryPlaceName(Entity));
    }
};

} // namespace stockrules
