#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWStockQtyi.h"

namespace stockrules {

using namespace qe::rules;

// The stock on hand of each item at each storage place.
class clsBusWStockQtyi : public BusinessClass<stockstore::clsDataWStockQtyi> {
public:
    clsBusWStockQtyi() : BusinessClass("StockStore.clsDataWStockQtyi") {}

    qint16 AddRecord(core::clsWStockQtyi &Entity) { return data().AddRecord(Entity); }
    qint16 CheckItemNo(core::clsWStockQtyi &Entity) { return data().CheckItemNo(Entity); }
    qint16 UpdateRecord(core::clsWStockQtyi &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateRecordByItemNo(core::clsWStockQtyi &Entity)
    {
        return data().UpdateRecordByItemNo(Entity);
    }
    qint16 UpdateAddStockQtyi(core::clsWStockQtyi &Entity)
    {
        return data().UpdateAddStockQtyi(Entity);
    }
    qint16 CheckUpdateStockQtyi(core::clsWStockQtyi &Entity, QString Status)
    {
        return data().CheckUpdateStockQtyi(Entity, Status);
    }
    qint16 QueryByID(core::clsWStockQtyi &Entity) { return data().QueryByID(Entity); }
    qint16 QueryStockQtyiRecord(core::clsWStockQtyi &Entity)
    {
        return data().QueryStockQtyiRecord(Entity);
    }
    qint16 QueryItemNoRecord(core::clsWStockQtyi &Entity) { return data().QueryItemNoRecord(Entity); }
    qint16 QueryItemNoAndPlaceName(core::clsWStockQtyi &Entity, const QString &PlaceName)
    {
        return data().QueryItemNoAndPlaceName(Entity, PlaceName);
    }
    qint16 CheckItemStockQty(core::clsWStockQtyi &Entity, const QString &PlaceName)
    {
        return data().CheckItemStockQty(Entity, PlaceName);
    }
    qint16 GetAllRecordByItemNo(QList<core::clsWStockQtyi> &collAllRecord, const QString &ItemNo)
    {
        return data().GetAllRecordByItemNo(collAllRecord, ItemNo);
    }
};

} // namespace stockrules
