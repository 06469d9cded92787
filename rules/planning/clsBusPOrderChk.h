/*
 * Passes the review sheet calls on to the data-access object and changes the outcome in two places
 * only: AddRecord adds a success message, and UpdateRecord folds the answers to 1 or 0. The other
 * calls return the store's answer as it is, so their callers have to know its codes. Where a query
 * takes an entity or list by non-const reference, that argument carries the data and the return
 * value the outcome.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/planning/clsDataPOrderChk.h"

namespace planrules {

using namespace qe::rules;

// The order review sheets, and the transfer of an approved sales order to review.
class clsBusPOrderChk : public BusinessClass<planstore::clsDataPOrderChk> {
public:
    clsBusPOrderChk() : BusinessClass("PlanStore.clsDataPOrderChk") {}

    // Numbers the lines' batches and adds their sheets; says so when it is done.
    qint16 AddRecord(const QList<core::clsBOrderi> &objColl, const QString &OrderNo,
                     const QString &CustNo, const QString &CorderNo, qint16 LenInt)
    {
        // Only the answer 1 is listed: it stays 1 and brings up the text that the transfer to
        // review succeeded. Other answers get no text from this class.
        return mappedCall(
            [&] { return data().AddRecord(objColl, OrderNo, CustNo, CorderNo, LenInt); },
            {{1, 1, {QStringLiteral("成功转入订单审核表！")}}});
    }
    // Answers with a double instead of the qint16 code the other methods use, so don't test it
    // like one.
    double NextOwnProdNo() { return data().NextOwnProdNo(); }
    qint16 UpdateRecord(core::clsPOrderChk &Entity, const QString &stypeName)
    {
        // Only a 1 from the store comes back as 1. A 2, for example, becomes 0, so the caller
        // can't tell the other answers apart.
        return oneIfOne(data().UpdateRecord(Entity, stypeName));
    }
    qint16 QueryAll(core::clsPOrderChk &Entity, double ProdNo)
    {
        return data().QueryAll(Entity, ProdNo);
    }
    qint16 QueryForUpdate(core::clsPOrderChk &Entity, double ProdNo)
    {
        return data().QueryForUpdate(Entity, ProdNo);
    }
    qint16 QueryProdNoView(core::clsPOrderChk &Entity) { return data().QueryProdNoView(Entity); }
    qint16 QueryMonthDate(QList<core::clsPOrderChk> &objColl)
    {
        return data().QueryMonthDate(objColl);
    }
    qint16 QueryProdNo(QList<core::clsPOrderChk> &objColl) { return data().QueryProdNo(objColl); }
    qint16 QueryBOrderiBkQty(core::clsBOrderi &Entity) { return data().QueryBOrderiBkQty(Entity); }
    qint16 JudgeExits(const QString &GoodsNo) { return data().JudgeExits(GoodsNo); }
    qint16 QuerySalerID(core::clsBOrderh &Entity) { return data().QuerySalerID(Entity); }
    // The filter comes first and the list last, the reverse of clsBusPOrder::QueryByStrSql.
    qint16 QureyDatabase(const planstore::SalesLineFilter &filter, QList<core::clsBOrderh> &objColl)
    {
        return data().QureyDatabase(filter, objColl);
    }
};

} // namespace planrules
