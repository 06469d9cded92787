#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWCheckh.h"
#include "stores/warehouse/clsDataWChecki.h"

// Stocktaking notes: headers numbered by day, and their item lines.
namespace stockrules {

class clsBusWChecki : public qe::rules::BusinessClass<stockstore::clsDataWChecki> {
public:
    clsBusWChecki();
    // The book quantity is set into AccQty.
    qint16 getAccQtyStocki(core::clsWChecki &Entity)
    {
        return qe::rules::zero(data().getAccQtyStocki(Entity));
    }
    QVariant UpdateNo(core::clsWChecki &Entity) { return qe::rules::empty(data().UpdateNo(Entity)); }
    qint16 QueryCheckiRecord(QList<core::clsWChecki> &objColl, double &ChkNo)
    {
        return data().QueryCheckiRecord(objColl, ChkNo);
    }
    qint16 QueryEItemNo(core::clsEItem &Entity) { return data().QueryEItemNo(Entity); }
    qint16 QueryItemNoSum(QList<core::clsWStockQtyh> &objColl, QString &ChkNo)
    {
        return data().QueryItemNoSum(objColl, ChkNo);
    }
    // ItemType: a type or "所有类型".
    qint16 QueryBetweenEItemNo(QList<core::clsEItem> &objColl, QString &ItemType,
                               QString &ItemNo1, QString &ItemNo2)
    {
        return data().QueryBetweenEItemNo(objColl, ItemType, ItemNo1, ItemNo2);
    }
    qint16 AddRecord(core::clsWChecki &Entity) { return data().AddRecord(Entity); }
    qint16 DeleteAllRecorder(double &OrderNo)
    {
        return qe::rules::zero(data().DeleteAllRecorder(OrderNo));
    }
    qint16 DeleteWChecki(core::clsWChecki &Entity) { return data().DeleteWChecki(Entity); }
    bool storedNow(const core::clsWChecki &Entity) { return data().storedNow(Entity); }
    // ItemNo and PlaceID: the line's item and place before the edit.
    qint16 UpdateRecord(core::clsWChecki &Entity, QString &ItemNo, QString &PlaceID)
    {
        return data().UpdateRecord(Entity, ItemNo, PlaceID);
    }
};

class clsBusWCheckh : public qe::rules::BusinessClass<stockstore::clsDataWCheckh> {
public:
    clsBusWCheckh();
    qint16 QueryFirstDate(core::clsFCostYMSet &Entity) { return data().QueryFirstDate(Entity); }
    qint16 QueryMonthDate(QList<core::clsWCheckh> &objColl)
    {
        return qe::rules::zero(data().QueryMonthDate(objColl));
    }
    // The counter row of today, or the day's first number, into the record.
    QVariant QueryChkitemiNo(core::clsSItemNo &objEntSitemno)
    {
        return qe::rules::empty(data().QueryChkitemiNo(objEntSitemno));
    }
    qint16 QueryUpNo(QList<core::clsWCheckh> &objColl)
    {
        return qe::rules::zero(data().QueryUpNo(objColl));
    }
    // 1 when today has no stocktaking note yet, 2 when it has.
    qint16 QueryTF() { return data().QueryTF(); }
    // Stores the header and advances today's counter, in one transaction, then says how it
    // went in a plain box: 1 "添加成功"; 2 the number is taken; 0 refused by the database or the
    // counter (nothing stored, the counter as it was).
    qint16 AddRecord(core::clsWCheckh &Entity);
    qint16 QueryRecord(core::clsWCheckh &Entity) { return data().QueryRecord(Entity); }
    // 1 deleted ("成功删除" first); 0 none or error.
    qint16 DeleteRecord(core::clsWCheckh &Entity);
    qint16 UpdateRecord(core::clsWCheckh &Entity) { return data().UpdateRecord(Entity); }
    qint16 UpdateWcheckFlags(QString &ChkNo) { return data().UpdateWcheckFlags(ChkNo); }
    bool postedNow(double chkNo) { return data().postedNow(chkNo); }
};

} // namespace stockrules
