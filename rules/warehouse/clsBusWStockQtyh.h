#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWStockQtyh.h"

namespace stockrules {

using namespace qe::rules;

// The stock row of each item: safety stock, free stock and the quantity on requisitions.
class clsBusWStockQtyh : public BusinessClass<stockstore::clsDataWStockQtyh> {
public:
    clsBusWStockQtyh() : BusinessClass("StockStore.clsDataWStockQtyh") {}

    qint16 QueryByID(core::clsWStockQtyh &Entity) { return data().QueryByID(Entity); }
    qint16 QueryAll(core::clsWStockQtyh &Entity, const QString &ItemNo)
    {
        return data().QueryAll(Entity, ItemNo);
    }
    qint16 GetNeedPurItem(QList<core::clsWStockQtyh> &collAllNeedPurItem)
    {
        return data().GetNeedPurItem(collAllNeedPurItem);
    }
    qint16 GetAllItemLowWarn(QList<core::clsWStockQtyh> &collAllNeedPurItem,
                             const QString &ItemNoType)
    {
        return data().GetAllItemLowWarn(collAllNeedPurItem, ItemNoType);
    }
    qint16 UpdateRecord(core::clsWStockQtyh &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateRecordByItemNo(core::clsWStockQtyh &Entity)
    {
        return data().UpdateRecordByItemNo(Entity);
    }
    // Free stock within the item's stock, no negative quantity on order: 1 done, 2 error.
    qint16 RepairTotals() { return data().RepairTotals(); }
    qint16 UpdateAddStockQtyh(core::clsWStockQtyh &Entity)
    {
        return data().UpdateAddStockQtyh(Entity);
    }
    void UpdateStockQtyh(core::clsWPurOuti &Entity, QString SaveStatus, double Qty)
    {
        data().UpdateStockQtyh(Entity, SaveStatus, Qty);
    }
};

} // namespace stockrules
