/*
 * Names the store behind each inventory class; the operations themselves stand in the headers.
 */
#include "InventoryRules.h"

namespace suiterules {

clsBusOign::clsBusOign() : InventoryHeaderRules("SuiteStore.clsDataOign") {}
clsBusOige::clsBusOige() : InventoryHeaderRules("SuiteStore.clsDataOige") {}
clsBusOwtr::clsBusOwtr() : InventoryHeaderRules("SuiteStore.clsDataOwtr") {}
clsBusOmrv::clsBusOmrv() : InventoryHeaderRules("SuiteStore.clsDataOmrv") {}
clsBusIgn1::clsBusIgn1() : ListedLineRules("SuiteStore.clsDataIgn1") {}
clsBusIge1::clsBusIge1() : ListedLineRules("SuiteStore.clsDataIge1") {}
clsBusWtr1::clsBusWtr1() : ListedLineRules("SuiteStore.clsDataWtr1") {}
// Built on LineRules, so revaluation lines offer no UpdateForPur or QueryForPur, unlike the three
// line classes above.
clsBusMrv1::clsBusMrv1() : LineRules("SuiteStore.clsDataMrv1") {}
clsBusManagerSys::clsBusManagerSys() : BusinessClass("SuiteStore.clsDataManagerSys") {}

} // namespace suiterules
