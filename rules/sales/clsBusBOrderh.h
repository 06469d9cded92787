#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/sales/clsDataBOrderh.h"

namespace salesrules {

using namespace qe::rules;

// The sales order headers.
class clsBusBOrderh : public BusinessClass<salesstore::clsDataBOrderh> {
public:
    clsBusBOrderh() : BusinessClass("SalesStore.clsDataBOrderh") {}

    // The three lists each come in a list of their own: what the caller's list held is
    // dropped. 0 whatever was read.
    qint16 QueryAllRecord(QList<core::clsBOrderh> &objColl)
    {
        objColl = {};
        return data().QueryAllRecord(objColl);
    }
    qint16 QueryAllRecordPre(QList<core::clsBOrderh> &objColl, const QString &StrDate,
                             const QString &UserId)
    {
        objColl = {};
        return data().QueryAllRecordPre(objColl, StrDate, UserId);
    }
    qint16 QueryMonthDate(QList<core::clsBOrderh> &objColl, const QString &UserId)
    {
        objColl = {};
        return data().QueryMonthDate(objColl, UserId);
    }
    qint16 QueryOrderNoRecord(core::clsBOrderh &Entity) { return data().QueryOrderNoRecord(Entity); }
    qint16 QueryOrderNoRecordForUpdate(core::clsBOrderh &Entity)
    {
        return data().QueryOrderNoRecordForUpdate(Entity);
    }
    qint16 QueryForPreMoney(core::clsBOrderh &Entity) { return data().QueryForPreMoney(Entity); }
    QString ServerDate() { return data().ServerDate(); }
    qint16 QueryTF() { return data().QueryTF(); }
    QVariant QueryChkitemiNo(core::clsSItemNo &objQitemh) { return data().QueryChkitemiNo(objQitemh); }
    // Adds the order and advances today's sales-order counter, both or neither: 1 added,
    // 2 the number exists, 0 error.
    qint16 AddRecord(core::clsBOrderh &Entity);
    qint16 UpdateRecord(core::clsBOrderh &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateChecke(const QString &Checker, double OrderNo)
    {
        return zero(data().UpdateChecke(Checker, OrderNo));
    }
    qint16 UpdateApprove(const QString &Approve, double OrderNo)
    {
        return zero(data().UpdateApprove(Approve, OrderNo));
    }
    qint16 DeleteRecord(core::clsBOrderh &Entity) { return zero(data().DeleteRecord(Entity)); }
};

} // namespace salesrules
