#pragma once

#include "rules/frame/BusinessClass.h"

#include "records/core/CoreRecords.h"
#include "stores/warehouse/clsDataWScraph.h"
#include "stores/warehouse/clsDataWScrapi.h"

// Warehouse scrap notes: headers numbered by day through their store, and lines that take
// their quantity off the place's stock.
namespace stockrules {

class clsBusWScraph : public qe::rules::BusinessClass<stockstore::clsDataWScraph> {
public:
    clsBusWScraph();
    // 1 stored and counted; 0 the number is taken ("主表新增失败！" first); 2 error.
    // strTableName: the counter's table name; Istatus: whether the day's counter row exists.
    qint16 AddRecord(core::clsWScraph &Entity, QString strTableName, qint16 Istatus);
    qint16 DeleteRecord(core::clsWScraph &Entity, QString strTableName)
    {
        return data().DeleteRecord(Entity, strTableName);
    }
    QVariant QueryLasted12month(QList<core::clsWScraph> &objcollMonth)
    {
        return data().QueryLasted12month(objcollMonth);
    }
    // ScrapNo: the month yyyymm.
    qint16 QueryMonthItem(QList<core::clsWScraph> &objcollMonthItem, double ScrapNo)
    {
        return data().QueryMonthItem(objcollMonthItem, ScrapNo);
    }
    qint16 GetItemByScrapNo(core::clsWScraph &Entity) { return data().GetItemByScrapNo(Entity); }
    qint16 GetLastestItem(core::clsWScraph &Entity) { return data().GetLastestItem(Entity); }
};

class clsBusWScrapi : public qe::rules::BusinessClass<stockstore::clsDataWScrapi> {
public:
    clsBusWScrapi();
    qint16 QueryWScrapi(double ScrapNo, QList<core::clsWScrapi> &collWScrapi)
    {
        return data().QueryWScrapi(ScrapNo, collWScrapi);
    }
    qint16 AddRecord(core::clsWScrapi &Entity) { return data().AddRecord(Entity); }
};

} // namespace stockrules
