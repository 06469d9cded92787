/*
 * Forwards each call on order requirements to the object that data() returns, with no mapping of
 * the answer and no message added. Entities and lists go down by reference, so what the store
 * writes into them is at once in the caller's object. A new answer code in the store would
 * therefore reach the callers unchanged.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/planning/clsDataPOrder.h"

namespace planrules {

using namespace qe::rules;

// The order requirement of each order batch; every answer is the data-access class's own.
class clsBusPOrder : public BusinessClass<planstore::clsDataPOrder> {
public:
    // The text names the same class as the template argument; change the two together.
    clsBusPOrder() : BusinessClass("PlanStore.clsDataPOrder") {}

    qint16 AddRecord(core::clsPOrder &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsPOrder &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateOrderOutNo(core::clsPOrder &Entity) { return data().UpdateOrderOutNo(Entity); }
    qint16 QueryItem(core::clsPOrder &Entity) { return data().QueryItem(Entity); }
    qint16 CheckCustProdNo(core::clsPOrder &Entity, const QString &CustNo, double ProNo)
    {
        return data().CheckCustProdNo(Entity, CustNo, ProNo);
    }
    // Despite the name, the caller passes a filter object, not SQL text; the rows come back in
    // colPOrder.
    qint16 QueryByStrSql(QList<core::clsPOrder> &colPOrder, const planstore::POrderFilter &filter)
    {
        return data().QueryByStrSql(colPOrder, filter);
    }
    qint16 GetALLChkList(QList<core::clsPOrder> &collAllchklist)
    {
        return data().GetALLChkList(collAllchklist);
    }
    qint16 QueryAllProdNo(QList<double> &dblProdNo) { return data().QueryAllProdNo(dblProdNo); }
};

} // namespace planrules
