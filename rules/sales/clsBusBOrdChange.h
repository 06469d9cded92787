#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/sales/clsDataBOrdChange.h"

namespace salesrules {

using namespace qe::rules;

// The sales order change notices.
class clsBusBOrdChange : public BusinessClass<salesstore::clsDataBOrdChange> {
public:
    clsBusBOrdChange() : BusinessClass("SalesStore.clsDataBOrdChange") {}

    qint16 QueryMonthDate(QList<core::clsBOrdChange> &objColl)
    {
        return data().QueryMonthDate(objColl);
    }
    qint16 QueryUpNo(QList<core::clsBOrdChange> &objColl) { return data().QueryUpNo(objColl); }
    qint16 QueryRecord(core::clsBOrdChange &Entity) { return data().QueryRecord(Entity); }
    qint16 QueryTF() { return data().QueryTF(); }
    // 1 when a notice's new quantity equals its batch's shipped quantity, 2 none, 0 error.
    qint16 QueryQty() { return data().QueryQty(); }
    // The shipped quantity of the batch's order line; 0 when there is none.
    double QueryNewQty(double ProdNo) { return data().QueryNewQty(ProdNo); }
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh) { return data().QueryChkitemiNo(objQitemh); }
    // Adds the notice and advances today's change-notice counter, both or neither: 1 added,
    // 2 the number exists, 0 error.
    qint16 AddRecord(core::clsBOrdChange &Entity);
    qint16 UpdateRecord(core::clsBOrdChange &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsBOrdChange &Entity) { return data().DeleteRecord(Entity); }
    // Makes the notice effective for its batch: 1 applied, 2 refused, each after its message;
    // 0 error.
    qint16 UpdateBOrderiRecord(core::clsBOrdChange &Entity, double ProdNo, const QString &Username,
                               qint16 status, qint16 i);
};

} // namespace salesrules
