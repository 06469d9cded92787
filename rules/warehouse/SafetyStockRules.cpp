/*
 * Gives the user a message when the store refuses to add or update a safety-stock line or header,
 * and still returns the code. Deletes and queries go to the store without this mapping.
 */
#include "SafetyStockRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;
using qe::rules::mappedCall;

clsBusWSafei::clsBusWSafei() : BusinessClass("StockStore.clsDataWSafei") {}
clsBusWSafeh::clsBusWSafeh() : BusinessClass("StockStore.clsDataWSafeh") {}

qint16 clsBusWSafei::AddRecord(core::clsWSafei &Entity)
{
    return mappedCall([&] { return data().AddRecord(Entity); }, {lineAddRefused});
}

// PrevItemNo finds the old line: to change item A to B, Entity names B and PrevItemNo names A.
qint16 clsBusWSafei::UpdateRecord(core::clsWSafei &Entity, QString PrevItemNo)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, PrevItemNo); }, {lineUpdateRefused});
}

qint16 clsBusWSafeh::AddRecord(core::clsWSafeh &Entity, QString strTableName, qint16 Istatus)
{
    return mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                      {headerAddRefused});
}

// One message serves every UpdateCondition, so a refused check and a refused undo read alike.
qint16 clsBusWSafeh::UpdateRecord(core::clsWSafeh &Entity, qint16 UpdateCondition,
                                  core::clsWSafei &entity2)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, UpdateCondition, entity2); },
                      {headerUpdateRefused});
}

} // namespace stockrules
