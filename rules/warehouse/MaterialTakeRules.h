/*
 * Passes take-note calls to the header store or the line store through data() and returns the
 * answer. No method here adds a check or a message, so the code a caller sees is the store's. Most
 * results are a bare qint16, while a few line methods wrap the code in a QVariant.
 */
#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWTakeh.h"
#include "stores/warehouse/clsDataWTakei.h"

// Material-take notes, the warehouse's requisitions per order batch: headers and lines.
namespace stockrules {

class clsBusWTakei : public qe::rules::BusinessClass<stockstore::clsDataWTakei> {
public:
    clsBusWTakei();
    qint16 QueryByID(core::clsWTakei &objEntWTakei) { return data().QueryByID(objEntWTakei); }
    // dblAllowQty refers to the caller's variable, so the sum can come back there while the return
    // value is free for the code.
    qint16 QuerySumAllowQty(double &dblAllowQty, double dblProdNo, QString strItemNo)
    {
        return data().QuerySumAllowQty(dblAllowQty, dblProdNo, strItemNo);
    }
    qint16 UpdateRecord(core::clsWTakei &Entity) { return data().UpdateRecord(Entity); }
    // Both sums use the leading reference parameters. The code comes back as an Integer inside a
    // QVariant, so read its number and not just whether the QVariant is valid.
    QVariant QueryByProdNo(double &dblAlreadySum, double &dblOverSum, double dblProdNo,
                           QString strItemNo)
    {
        return qe::rules::variant(
            data().QueryByProdNo(dblAlreadySum, dblOverSum, dblProdNo, strItemNo));
    }
    // The key is a header record, although the call goes to the line store.
    QVariant DeleteByTakeNo(core::clsWTakeh &objEntWTakeh)
    {
        return qe::rules::variant(data().DeleteByTakeNo(objEntWTakeh));
    }
    QVariant QueryByTakeNo(QList<core::clsWTakei> &colWTakei, core::clsWTakeh &objEntWTakeh)
    {
        return qe::rules::variant(data().QueryByTakeNo(colWTakei, objEntWTakeh));
    }
    qint16 AddRecord(core::clsWTakei &Entity) { return data().AddRecord(Entity); }
    // The warehouse's issue of the line with its stock: 1 booked, 3 too little stock at the
    // place, 4 no stock of the item there, 0 error.
    qint16 IssueRecord(core::clsWTakei &Entity, bool freeStock)
    {
        return data().IssueRecord(Entity, freeStock);
    }
};

class clsBusWTakeh : public qe::rules::BusinessClass<stockstore::clsDataWTakeh> {
public:
    clsBusWTakeh();
    qint16 QueryForMMakePlan(double dblProdNo) { return data().QueryForMMakePlan(dblProdNo); }
    // StrSql is a WTakehFilter object, not SQL text.
    qint16 QueryByStrSql(QList<core::clsWTakeh> &colWTakeh, const stockstore::WTakehFilter &StrSql)
    {
        return data().QueryByStrSql(colWTakeh, StrSql);
    }
    qint16 DeleteRecord(core::clsWTakeh &Entity) { return data().DeleteRecord(Entity); }
    qint16 UpdateRecord(core::clsWTakeh &Entity) { return data().UpdateRecord(Entity); }
    qint16 QueryByID(core::clsWTakeh &Entity) { return data().QueryByID(Entity); }
    bool processedNow(double takeNo) { return data().processedNow(takeNo); }
    qint16 AddRecord(core::clsWTakeh &Entity) { return data().AddRecord(Entity); }
    // The return value is a code. A qint16 ends at 32767, too small for long note numbers, so the
    // number travels in the double.
    qint16 QueryMaxTakeNo(qe::OleDate &mydate, double &dblMaxTakeNo)
    {
        return data().QueryMaxTakeNo(mydate, dblMaxTakeNo);
    }
    qint16 QueryDate(qe::OleDate &mydate) { return data().QueryDate(mydate); }
    qint16 QueryAllTakeNo(QList<double> &dblTakeNo) { return data().QueryAllTakeNo(dblTakeNo); }
};

} // namespace stockrules
