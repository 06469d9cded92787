/*
 * Ties the two stock-in rule classes to their stores by name.
 */
#include "StockInRules.h"

namespace stockrules {

clsBusWInStockh::clsBusWInStockh() : BusinessClass("StockStore.clsDataWInStockh") {}
// The store's name has a small s in "stocki", as its type does, unlike this class.
clsBusWInStocki::clsBusWInStocki() : BusinessClass("StockStore.clsDataWInstocki") {}

} // namespace stockrules
