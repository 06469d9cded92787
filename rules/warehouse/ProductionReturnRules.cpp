#include "ProductionReturnRules.h"

#include "DayCounter.h"

namespace stockrules {

clsBusWProdOuth::clsBusWProdOuth() : BusinessClass("StockStore.clsDataWProdOuth") {}
clsBusWProdOuti::clsBusWProdOuti() : BusinessClass("StockStore.clsDataWProdOuti") {}

qint16 clsBusWProdOuth::AddRecord(core::clsWProdOuth &Entity)
{
    return qe::rules::kept012(addAndCount(data(), Entity, 2));
}

} // namespace stockrules
