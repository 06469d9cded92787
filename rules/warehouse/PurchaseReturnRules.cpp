#include "PurchaseReturnRules.h"

#include "DayCounter.h"

namespace stockrules {

clsBusWPurOuti::clsBusWPurOuti() : BusinessClass("StockStore.clsDataWPurOuti") {}
clsBusWPurOuth::clsBusWPurOuth() : BusinessClass("StockStore.clsDataWPurOuth") {}

qint16 clsBusWPurOuth::AddRecord(core::clsWPurOuth &Entity)
{
    return addAndCount(data(), Entity, 2);
}

} // namespace stockrules
