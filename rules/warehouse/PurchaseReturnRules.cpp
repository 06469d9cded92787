/*
 * Adds a purchase-return header together with the step of its day counter.
 */
#include "PurchaseReturnRules.h"


namespace stockrules {

clsBusWPurOuti::clsBusWPurOuti() : BusinessClass("StockStore.clsDataWPurOuti") {}
clsBusWPurOuth::clsBusWPurOuth() : BusinessClass("StockStore.clsDataWPurOuth") {}

// The result goes back without kept012, unlike the production return's add.
qint16 clsBusWPurOuth::AddRecord(core::clsWPurOuth &Entity)
{
    return qe::rules::addCounted([&] { return data().AddRecord(Entity); },
                           [&] { data().UpdateAddSitemNo(); }, 1, 2);
}

} // namespace stockrules
