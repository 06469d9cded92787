// The data-access classes of ProdStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/production/clsDataMMakePlanh.h"
#include "stores/production/clsDataMMakePlani.h"
#include "stores/production/clsDataMMakePlans.h"
#include "stores/production/clsDataMRepairh.h"
#include "stores/production/clsDataMRepairi.h"
#include "stores/production/clsDataMReqBuyh.h"
#include "stores/production/clsDataMReqBuyi.h"
#include "stores/production/clsDataMScraph.h"
#include "stores/production/clsDataMScrapi.h"
#include "stores/production/clsDataMTaker.h"

namespace {

// The object is built during static initialization, and nothing in this file refers to it again:
// constructing it is what hands the list over. Each entry ties a type to a separate text, so
// renaming a class leaves its registered name alone until the text is changed too. A further store
// needs both its include, which makes the type complete here, and an entry of its own.
const qe::db::StoreLibrary classes("ProdStore", {
    qe::db::storeClass<prodstore::clsDataMMakePlanh>("clsDataMMakePlanh"),
    qe::db::storeClass<prodstore::clsDataMMakePlani>("clsDataMMakePlani"),
    qe::db::storeClass<prodstore::clsDataMMakePlans>("clsDataMMakePlans"),
    qe::db::storeClass<prodstore::clsDataMRepairh>("clsDataMRepairh"),
    qe::db::storeClass<prodstore::clsDataMRepairi>("clsDataMRepairi"),
    qe::db::storeClass<prodstore::clsDataMReqBuyh>("clsDataMReqBuyh"),
    qe::db::storeClass<prodstore::clsDataMReqBuyi>("clsDataMReqBuyi"),
    qe::db::storeClass<prodstore::clsDataMScraph>("clsDataMScraph"),
    qe::db::storeClass<prodstore::clsDataMScrapi>("clsDataMScrapi"),
    qe::db::storeClass<prodstore::clsDataMTaker>("clsDataMTaker"),
});

} // namespace
