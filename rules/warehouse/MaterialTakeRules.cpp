/*
 * Ties the two take-note rule classes to their stores by name.
 */
#include "MaterialTakeRules.h"

namespace stockrules {

clsBusWTakei::clsBusWTakei() : BusinessClass("StockStore.clsDataWTakei") {}
clsBusWTakeh::clsBusWTakeh() : BusinessClass("StockStore.clsDataWTakeh") {}

} // namespace stockrules
