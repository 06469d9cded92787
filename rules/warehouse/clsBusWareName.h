#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/warehouse/clsDataWareName.h"

namespace stockrules {

using namespace qe::rules;

// The warehouses. A write that did nothing, or failed, is told in words before its code
// comes back.
class clsBusWareName : public BusinessClass<stockstore::clsDataWareName> {
public:
    clsBusWareName() : BusinessClass("StockStore.clsDataWareName") {}

    qint16 AddRecord(core::clsWareName &Entity)
    {
        return mappedCall([&] { return data().AddRecord(Entity); },
                          {{0, 0, {QStringLiteral("添加失败！")}}, dataError});
    }
    qint16 UpdateRecord(core::clsWareName &Entity, const QString &strid)
    {
        return mappedCall([&] { return data().UpdateRecord(Entity, strid); },
                          {{0, 0, {QStringLiteral("更新失败！")}}, dataError});
    }
    qint16 DeleteRecord(const QString &WareNameID)
    {
        return mappedCall([&] { return data().DeleteRecord(WareNameID); },
                          {{0, 0, {QStringLiteral("删除失败！")}}, dataError});
    }
    qint16 QueryAll(QList<core::clsWareName> &collAllitem) { return data().QueryAll(collAllitem); }
    // The name of the warehouse of the record's id: 1 found, 0 none, 2 error.
    qint16 QueryWareNameByWareNameID(core::clsWareName &Entity)
    {
        return data().QueryWareNameByWareNameID(Entity);
    }

private:
    // What every write of the warehouses says after a database error.
    static inline const Case dataError{2, 2, {QStringLiteral("数据出错！")}};
};

} // namespace stockrules
