/*
 * Adds a production return header together with the step of its day counter.
 */
#include "ProductionReturnRules.h"


namespace stockrules {

clsBusWProdOuth::clsBusWProdOuth() : BusinessClass("StockStore.clsDataWProdOuth") {}
clsBusWProdOuti::clsBusWProdOuti() : BusinessClass("StockStore.clsDataWProdOuti") {}

// Here 1 is the done code and 2 the error code; kept012 then makes a stray 3 read 0.
qint16 clsBusWProdOuth::AddRecord(core::clsWProdOuth &Entity)
{
    return qe::rules::kept012(qe::rules::addCounted([&] { return data().AddRecord(Entity); },
                           [&] { data().UpdateAddSitemNo(); }, 1, 2));
}

} // namespace stockrules
