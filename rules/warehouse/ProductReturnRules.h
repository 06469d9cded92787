#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWItemChkOuth.h"
#include "stores/warehouse/clsDataWItemChkOuti.h"

// Finished-product return notes: goods returned to the workshop or outsourcer that made them.
namespace stockrules {

class clsBusWItemChkOuti : public qe::rules::BusinessClass<stockstore::clsDataWItemChkOuti> {
public:
    clsBusWItemChkOuti();
    qint16 QueryWItemChkOuti(double ItemONo, QList<core::clsWItemChkOuti> &collWItemChkOuti)
    {
        return data().QueryWItemChkOuti(ItemONo, collWItemChkOuti);
    }
    // 1 added; 0 the note has the line ("子表添加失败" first); 2 error.
    qint16 AddRecord(core::clsWItemChkOuti &Entity);
    // PrevItem0No and No: the note and line number before the edit.
    qint16 UpdateRecord(core::clsWItemChkOuti &Entity, double PrevItem0No, double No)
    {
        return data().UpdateRecord(Entity, PrevItem0No, No);
    }
    qint16 DeleteRecord(core::clsWItemChkOuti &Entity, double ItemONo)
    {
        return data().DeleteRecord(Entity, ItemONo);
    }
    qint16 UpdateF_No(core::clsWItemChkOuti &Entity, const QString &PrevNo)
    {
        return data().UpdateF_No(Entity, PrevNo);
    }
    // BackType: "外发加工" or "自制加工"; the returnable quantity is set into the record.
    qint16 ChkTotalCount(core::clsWItemChkOuti &Entity, QString BackType)
    {
        return data().ChkTotalCount(Entity, BackType);
    }
    double returnableNow(const core::clsWItemChkOuti &Entity, const QString &BackType)
    {
        return data().returnableNow(Entity, BackType);
    }
    qint16 GetBackQty(core::clsWItemChkOuti &Entity) { return data().GetBackQty(Entity); }
    QVariant QueryByProdNo(QList<core::clsWItemChkOuti> &colWitemChkouti, double &dblProdNo)
    {
        return qe::rules::variant(data().QueryByProdNo(colWitemChkouti, dblProdNo));
    }
};

class clsBusWItemChkOuth : public qe::rules::BusinessClass<stockstore::clsDataWItemChkOuth> {
public:
    clsBusWItemChkOuth();
    // "主表新增失败！" first when the store answers 0.
    qint16 AddRecord(core::clsWItemChkOuth &Entity, QString strTableName, qint16 Istatus);
    // 1 done; 0 no such note ("主表更新失败！" first); 2 error.
    qint16 UpdateRecord(core::clsWItemChkOuth &Entity);
    qint16 DeleteRecord(core::clsWItemChkOuth &Entity, QString strTableName)
    {
        return data().DeleteRecord(Entity, strTableName);
    }
    QVariant QueryLasted12month(QList<core::clsWItemChkOuth> &objcollMonth)
    {
        return data().QueryLasted12month(objcollMonth);
    }
    // ItemONo: the year and month as six digits.
    qint16 QueryMonthItem(QList<core::clsWItemChkOuth> &objcollMonthItem, double ItemONo,
                          qint16 Source)
    {
        return data().QueryMonthItem(objcollMonthItem, ItemONo, Source);
    }
    qint16 GetItemByItemONo(core::clsWItemChkOuth &Entity) { return data().GetItemByItemONo(Entity); }
    qint16 GetLastestItem(core::clsWItemChkOuth &Entity) { return data().GetLastestItem(Entity); }
};

} // namespace stockrules
