#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWOuth.h"
#include "stores/warehouse/clsDataWOuti.h"

// Shipping notes: headers numbered by day, and lines whose posting the store does; these classes
// say when a posting is refused.
namespace stockrules {

class clsBusWOuth : public qe::rules::BusinessClass<stockstore::clsDataWOuth> {
public:
    clsBusWOuth();
    qint16 QueryAll(QList<core::clsWOuth> &collitem)
    {
        return qe::rules::oneIfOne(data().QueryAll(collitem));
    }
    qint16 QueryMaxItem(core::clsWOuth &maxitem)
    {
        return qe::rules::oneIfOne(data().QueryMaxItem(maxitem));
    }
    qint16 QueryItemByOutNo(core::clsWOuth &Entity) { return data().QueryItemByOutNo(Entity); }
    // 1 when the date has a note, its highest number then in the record.
    qint16 QueryOutNo(core::clsWOuth &Entity, qe::OleDate OutDate)
    {
        return qe::rules::oneIfOne(data().QueryOutNo(Entity, OutDate));
    }
    qe::OleDate QueryDateTime() { return data().QueryDateTime(); }
    // 1 added; 2 the number is taken or an error; 0 refused (each told in a plain box).
    qint16 AddRecord(core::clsWOuth &Entity, QString &strTableName, qint16 &Istatus);
    // OutNo: the number of the note to change. 1 done, else "更新主表失败" and 0.
    qint16 UpdateRecord(core::clsWOuth &Entity, QString &OutNo);
    qint16 QueryMaxItemDelete(core::clsWOuth &maxitemdelete, qe::OleDate currentdate)
    {
        return qe::rules::oneIfOne(data().QueryMaxItemDelete(maxitemdelete, currentdate));
    }
    // DeleteStatus 1 repairs the day counter. 1 done, 2 the day's counter row removed with its
    // last note, else "删除失败" and 0.
    qint16 DeleteRecord(core::clsWOuth &Entity, qint16 DeleteStatus, QString strTableName);
    // The Integer 1 when months were listed, otherwise Empty.
    QVariant QueryLasted12month(QList<core::clsWOuth> &objcollMonth, QString &UserId)
    {
        return qe::rules::oneIfOne(data().QueryLasted12month(objcollMonth, UserId))
                   ? qe::rules::variant(1)
                   : QVariant();
    }
    // OutMonth: yyyymm.
    qint16 QueryMonthItem(QList<core::clsWOuth> &objcollMonthItem, QString &OutMonth,
                          QString &UserId)
    {
        return qe::rules::oneIfOne(data().QueryMonthItem(objcollMonthItem, OutMonth, UserId));
    }
    qint16 QueryByOutNo(core::clsWOuth &Entity)
    {
        return qe::rules::mapped(data().QueryByOutNo(Entity), {{1, 1}, {2, 2}}, 0);
    }
    qint16 CheckByOutNo(core::clsWOuth &Entity) { return data().CheckByOutNo(Entity); }
};

class clsBusWOuti : public qe::rules::BusinessClass<stockstore::clsDataWOuti> {
public:
    clsBusWOuti();
    // dblProdNo: the order batch, 0 for none; else the customer order BaseCode, line BaseLine.
    qint16 QueryByProdNo(QList<core::clsWOuti> &colWouti, double &dblProdNo, double &BaseCode,
                         QString &BaseLine)
    {
        return data().QueryByProdNo(colWouti, dblProdNo, BaseCode, BaseLine);
    }
    qint16 QueryAll(QList<core::clsWOuti> &collitem, double mvarProno, double &BaseCode,
                    QString &BaseLine)
    {
        return qe::rules::oneIfOne(data().QueryAll(collitem, mvarProno, BaseCode, BaseLine));
    }
    // The caller counts the list.
    qint16 QueryWouti(core::clsWOuti &Entity, double OutNo, QList<core::clsWOuti> &collWouti)
    {
        return qe::rules::zero(data().QueryWouti(Entity, OutNo, collWouti));
    }
    // 1 posted; 2 error; 0 line number taken, 3 no customer-order line, 4 more than is owed
    // (each told first); any other code 0.
    qint16 AddRecord(core::clsWOuti &Entity, QString CustNo, QVariant OutNo);
    // 1 done, 2 error, else "更新明细失败" (after the store's own message) and 0.
    qint16 UpdateRecord(core::clsWOuti &Entity, QString CustNo, double OutNo);
    // 1 done, else "删除明细失败" and 0.
    qint16 DeleteRecord(bool ProdNoStatus, QString CustNo, double OutNo, core::clsWOuti &Entity);
    qint16 CheckProNoAndOutNo(double varmOutno, double varmProdNo, double &BaseCode,
                              QString &BaseLine)
    {
        return data().CheckProNoAndOutNo(varmOutno, varmProdNo, BaseCode, BaseLine);
    }
    // The spare quantity still owed is set into the record.
    qint16 GetOweQty(core::clsBOrderi &Entity) { return data().GetOweQty(Entity); }
    // The open quantity is set into the record.
    qint16 GetBalQty(core::clsPOrder &Entity, double &SalesorderNo, QString &SalesorderLine)
    {
        return data().GetBalQty(Entity, SalesorderNo, SalesorderLine);
    }
    qint16 UpdateF_No(core::clsWOuti &Entity, qint16 PrevNo)
    {
        return data().UpdateF_No(Entity, PrevNo);
    }
    qint16 QueryItemByID(core::clsWOuti &Entity) { return data().QueryItemByID(Entity); }
    qint16 GetProdQtyOfOutN0(core::clsWOuti &Entity) { return data().GetProdQtyOfOutN0(Entity); }
    qint16 GetPreOutQty(core::clsWOuti &Entity) { return data().GetPreOutQty(Entity); }
};

} // namespace stockrules
