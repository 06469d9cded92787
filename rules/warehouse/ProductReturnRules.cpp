#include "ProductReturnRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;

clsBusWItemChkOuti::clsBusWItemChkOuti() : BusinessClass("StockStore.clsDataWItemChkOuti") {}
clsBusWItemChkOuth::clsBusWItemChkOuth() : BusinessClass("StockStore.clsDataWItemChkOuth") {}

qint16 clsBusWItemChkOuti::AddRecord(core::clsWItemChkOuti &Entity)
{
    return mapped(data().AddRecord(Entity), {lineAddRefused});
}

qint16 clsBusWItemChkOuth::AddRecord(core::clsWItemChkOuth &Entity, QString strTableName,
                                     qint16 Istatus)
{
    return mapped(data().AddRecord(Entity, strTableName, Istatus), {headerAddRefused});
}

qint16 clsBusWItemChkOuth::UpdateRecord(core::clsWItemChkOuth &Entity)
{
    return mapped(data().UpdateRecord(Entity), {headerUpdateRefused});
}

} // namespace stockrules
