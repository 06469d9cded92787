/*
 * Adds a refusal message to the scrap header's add; line adds, queries and deletes go to the store
 * unmapped.
 */
#include "ScrapRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

clsBusWScraph::clsBusWScraph() : BusinessClass("StockStore.clsDataWScraph") {}
clsBusWScrapi::clsBusWScrapi() : BusinessClass("StockStore.clsDataWScrapi") {}

// An error, code 2, has no case here and brings no message.
qint16 clsBusWScraph::AddRecord(core::clsWScraph &Entity, QString strTableName, qint16 Istatus)
{
    return qe::rules::mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                                 {headerAddRefused});
}

} // namespace stockrules
