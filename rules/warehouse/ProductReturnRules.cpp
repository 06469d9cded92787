/*
 * Runs the store's adds and the header update inside mappedCall, so that a refusal is told to the
 * user before the code reaches the caller. Lines and headers use different message cases.
 */
#include "ProductReturnRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;
using qe::rules::mappedCall;

clsBusWItemChkOuti::clsBusWItemChkOuti() : BusinessClass("StockStore.clsDataWItemChkOuti") {}
clsBusWItemChkOuth::clsBusWItemChkOuth() : BusinessClass("StockStore.clsDataWItemChkOuth") {}

// The one case covers the store's 0; 1 and 2 reach the caller without a message.
qint16 clsBusWItemChkOuti::AddRecord(core::clsWItemChkOuti &Entity)
{
    return mappedCall([&] { return data().AddRecord(Entity); }, {lineAddRefused});
}

qint16 clsBusWItemChkOuth::AddRecord(core::clsWItemChkOuth &Entity, QString strTableName,
                                     qint16 Istatus)
{
    return mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                      {headerAddRefused});
}

qint16 clsBusWItemChkOuth::UpdateRecord(core::clsWItemChkOuth &Entity)
{
    return mappedCall([&] { return data().UpdateRecord(Entity); }, {headerUpdateRefused});
}

} // namespace stockrules
