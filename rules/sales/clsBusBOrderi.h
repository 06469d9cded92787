/*
 * Passes work on sales order lines to the line store, one store call for each method and without a
 * message of its own. Apart from AddBOrderi and UpdateNo, the methods return the store's answer
 * unchanged, so the caller has to interpret it.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/sales/clsDataBOrderi.h"

namespace salesrules {

using namespace qe::rules;

// The sales order lines.
class clsBusBOrderi : public BusinessClass<salesstore::clsDataBOrderi> {
public:
    clsBusBOrderi() : BusinessClass("SalesStore.clsDataBOrderi") {}

    qint16 QueryByID(core::clsBOrderi &Entity) { return data().QueryByID(Entity); }
    // The caller's list reaches the store as it stands; clsBusBOrderh empties the list first in
    // its method of the same name, but nothing does so here.
    qint16 QueryAllRecord(QList<core::clsBOrderi> &objColl, double OrderNo)
    {
        return data().QueryAllRecord(objColl, OrderNo);
    }
    qint16 QueryBkQty(core::clsBOrderi &Entity) { return data().QueryBkQty(Entity); }
    qint16 QueryOutQtyProdNo(core::clsBOrderi &Entity) { return data().QueryOutQtyProdNo(Entity); }
    qint16 QueryByProdNo(core::clsBOrderi &Entity) { return data().QueryByProdNo(Entity); }
    qint16 QueryOutForOrder(QList<core::clsBOrderi> &collAllNeedOutItem, const QString &CardCode,
                            double OrderNo)
    {
        return data().QueryOutForOrder(collAllNeedOutItem, CardCode, OrderNo);
    }
    qint16 QueryBuyForMreqBuy(QList<core::clsBOrderi> &collAllNeedPurItem)
    {
        return data().QueryBuyForMreqBuy(collAllNeedPurItem);
    }
    // The caller learns nothing of the add.
    QVariant AddBOrderi(core::clsBOrderi &Entityi) { return empty(data().AddBOrderi(Entityi)); }
    qint16 UpdateRecord(core::clsBOrderi &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateRecordByProdNo(core::clsBOrderi &Entity)
    {
        return data().UpdateRecordByProdNo(Entity);
    }
    // Returns nothing, so a caller cannot learn from the call whether a line was changed.
    void UpdateNo(core::clsBOrderi &Entity) { data().UpdateNo(Entity); }
    qint16 UpdateFCorLC(double OrderNo) { return data().UpdateFCorLC(OrderNo); }
    // Takes only an order number, where DeleteBOrderi and DeleteLine each take a line record.
    qint16 DeleteAllRecorder(double OrderNo) { return data().DeleteAllRecorder(OrderNo); }
    qint16 DeleteBOrderi(core::clsBOrderi &Entityi) { return data().DeleteBOrderi(Entityi); }
    qint16 DeleteLine(core::clsBOrderi &Entity) { return data().DeleteLine(Entity); }
};

} // namespace salesrules
