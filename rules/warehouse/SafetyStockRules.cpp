#include "SafetyStockRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;

clsBusWSafei::clsBusWSafei() : BusinessClass("StockStore.clsDataWSafei") {}
clsBusWSafeh::clsBusWSafeh() : BusinessClass("StockStore.clsDataWSafeh") {}

qint16 clsBusWSafei::AddRecord(core::clsWSafei &Entity)
{
    return mapped(data().AddRecord(Entity), {lineAddRefused});
}

qint16 clsBusWSafei::UpdateRecord(core::clsWSafei &Entity, QString PrevItemNo)
{
    return mapped(data().UpdateRecord(Entity, PrevItemNo), {lineUpdateRefused});
}

qint16 clsBusWSafeh::AddRecord(core::clsWSafeh &Entity, QString strTableName, qint16 Istatus)
{
    return mapped(data().AddRecord(Entity, strTableName, Istatus), {headerAddRefused});
}

qint16 clsBusWSafeh::UpdateRecord(core::clsWSafeh &Entity, qint16 UpdateCondition,
                                  core::clsWSafei &entity2)
{
    return mapped(data().UpdateRecord(Entity, UpdateCondition, entity2), {headerUpdateRefused});
}

} // namespace stockrules
