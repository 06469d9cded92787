#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWSafeh.h"
#include "stores/warehouse/clsDataWSafei.h"

// Safety-stock notes: headers (their store keeps the day rows) and the item lines.
namespace stockrules {

class clsBusWSafei : public qe::rules::BusinessClass<stockstore::clsDataWSafei> {
public:
    clsBusWSafei();
    qint16 QueryWSafei(double CoNo, QList<core::clsWSafei> &collWSafei)
    {
        return data().QueryWSafei(CoNo, collWSafei);
    }
    // 1 added; 0 the note has the item ("子表添加失败" first); 2 error.
    qint16 AddRecord(core::clsWSafei &Entity);
    // PrevItemNo: the line's item before the edit. 0 no such line ("子表更新失败" first).
    qint16 UpdateRecord(core::clsWSafei &Entity, QString PrevItemNo);
    qint16 DeleteRecord(core::clsWSafei &Entity, double CoNo)
    {
        return data().DeleteRecord(Entity, CoNo);
    }
};

class clsBusWSafeh : public qe::rules::BusinessClass<stockstore::clsDataWSafeh> {
public:
    clsBusWSafeh();
    // "主表新增失败！" first when the number is taken (0).
    qint16 AddRecord(core::clsWSafeh &Entity, QString strTableName, qint16 Istatus);
    // UpdateCondition: 1 check, 2 approve, 3 flag and apply entity2's safety quantity, 4 undo
    // the check, 5 undo the approval. "主表更新失败！" first when the store answers 0.
    qint16 UpdateRecord(core::clsWSafeh &Entity, qint16 UpdateCondition, core::clsWSafei &entity2);
    qint16 DeleteRecord(core::clsWSafeh &Entity, QString strTableName)
    {
        return data().DeleteRecord(Entity, strTableName);
    }
    QVariant QueryLasted12month(QList<core::clsWSafeh> &objcollMonth)
    {
        return data().QueryLasted12month(objcollMonth);
    }
    // CoNo: the year and month as six digits.
    qint16 QueryMonthItem(QList<core::clsWSafeh> &objcollMonthItem, double CoNo)
    {
        return data().QueryMonthItem(objcollMonthItem, CoNo);
    }
    qint16 GetItemByCoNo(core::clsWSafeh &Entity) { return data().GetItemByCoNo(Entity); }
    qint16 GetLastestItem(core::clsWSafeh &Entity) { return data().GetLastestItem(Entity); }
};

} // namespace stockrules
