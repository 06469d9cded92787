#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWOutBackh.h"
#include "stores/warehouse/clsDataWOutBacki.h"

// Customer return notes: headers numbered by day, and lines whose posting the store does.
namespace stockrules {

class clsBusWOutBackh : public qe::rules::BusinessClass<stockstore::clsDataWOutBackh> {
public:
    clsBusWOutBackh();
    qint16 QueryMaxItem(core::clsWOutBackh &maxitem)
    {
        return qe::rules::oneIfOne(data().QueryMaxItem(maxitem));
    }
    // 1 when the date has a return note, its highest number then in the record.
    qint16 QueryOutbkNo(core::clsWOutBackh &Entity, qe::OleDate OutDate)
    {
        return qe::rules::oneIfOne(data().QueryOutbkno(Entity, OutDate));
    }
    qe::OleDate QueryDateTime() { return data().QueryDateTime(); }
    // 0 the number is taken or an error (told in a plain box); any other code 1.
    qint16 AddRecord(core::clsWOutBackh &Entity, QString &strTableName, qint16 &Istatus);
    // OutbkNo: the number of the note to change. 1 done, else "表头更新主表失败" and 0.
    qint16 UpdateRecord(core::clsWOutBackh &Entity, QString &OutbkNo);
    qint16 QueryMaxItemDelete(core::clsWOutBackh &maxitemdelete, qe::OleDate currentdate)
    {
        return qe::rules::oneIfOne(data().QueryMaxItemDelete(maxitemdelete, currentdate));
    }
    // 1 done, 2 the day's counter row removed with its last note, else "表头删除失败" and 0.
    qint16 DeleteRecord(core::clsWOutBackh &Entity, qint16 DeleteStatus, QString strTableName);
    // The Integer 1 when months were listed, otherwise the Integer 0.
    QVariant QueryLasted12month(QList<core::clsWOutBackh> &objcollMonth, QString &UserId)
    {
        return qe::rules::variant(
            qe::rules::oneIfOne(data().QueryLasted12month(objcollMonth, UserId)));
    }
    qint16 QueryMonthItem(QList<core::clsWOutBackh> &objcollMonthItem, QString &OutMonth,
                          QString &UserId)
    {
        return qe::rules::oneIfOne(data().QueryMonthItem(objcollMonthItem, OutMonth, UserId));
    }
    qint16 GetItem(core::clsWOutBackh &Entity) { return data().GetItem(Entity); }
};

class clsBusWOutBacki : public qe::rules::BusinessClass<stockstore::clsDataWOutBacki> {
public:
    clsBusWOutBacki();
    qint16 QueryProdNo(QList<core::clsWOutBacki> &colProdNo, QString CustNo)
    {
        return data().QueryProdNo(colProdNo, CustNo);
    }
    qint16 QueryByProdNo(QList<core::clsWOutBacki> &colWoutbackh, double &dblProdNo,
                         double &BaseCode, QString &BaseLine)
    {
        return data().QueryByProdNo(colWoutbackh, dblProdNo, BaseCode, BaseLine);
    }
    qint16 QueryWoutBacki(core::clsWOutBacki &Entity, double OutbkNo,
                          QList<core::clsWOutBacki> &collWoutbacki)
    {
        return qe::rules::oneIfOne(data().QueryWoutBacki(Entity, OutbkNo, collWoutbacki));
    }
    // The store's code, after a message for 0 (line exists or error), 3 (no customer-order
    // line) and 4 (more returned than delivered).
    qint16 AddRecord(core::clsWOutBacki &Entity, QString CustNo, double OutbkNo);
    qint16 UpdateRecord(core::clsWOutBacki &Entity, QString CustNo, double OutbkNo)
    {
        return data().UpdateRecord(Entity, CustNo, OutbkNo);
    }
    qint16 DeleteRecord(bool ProdNoStatus, QString CustNo, double OutbkNo,
                        core::clsWOutBacki &Entity)
    {
        return data().DeleteRecord(ProdNoStatus, CustNo, OutbkNo, Entity);
    }
    qint16 UpdateF_No(core::clsWOutBacki &Entity, qint16 PrevNo)
    {
        return data().UpdateF_No(Entity, PrevNo);
    }
    qint16 GetOutBackQty(core::clsWOutBacki &Entity) { return data().GetOutBackQty(Entity); }
    qint16 QueryItemByID(core::clsWOutBacki &Entity) { return data().QueryItemByID(Entity); }
    qint16 GetTotalOutBkCount(core::clsWOutBacki &Entity)
    {
        return data().GetTotalOutBkCount(Entity);
    }
    // OutNo: one shipping note, or 0 for all of the customer's.
    QVariant QueryOutBackForOut(QList<core::clsWOutBacki> &CollAllNeedOutItem, QString CardCode,
                                double OutNo)
    {
        return qe::rules::variant(data().QueryOutBackForOut(CollAllNeedOutItem, CardCode, OutNo));
    }
};

} // namespace stockrules
