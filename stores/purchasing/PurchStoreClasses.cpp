// The data-access classes of PurchStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/purchasing/clsDataCBuyer.h"
#include "stores/purchasing/clsDataCChangeh.h"
#include "stores/purchasing/clsDataCChangei.h"
#include "stores/purchasing/clsDataCChanges.h"
#include "stores/purchasing/clsDataCItemPrice.h"
#include "stores/purchasing/clsDataCPriceSet.h"
#include "stores/purchasing/clsDataCPriceh.h"
#include "stores/purchasing/clsDataCPricei.h"
#include "stores/purchasing/clsDataCProvider.h"
#include "stores/purchasing/clsDataCPurh.h"
#include "stores/purchasing/clsDataCPuri.h"
#include "stores/purchasing/clsDataCScore.h"

namespace {

// Constructing this object at load time is the registration itself; nothing else in the file uses
// it. Each entry ties a class to the string it is registered under, and the compiler does not
// compare the two, so renaming a class leaves its string as it was and callers that ask by name
// keep working. A new store class needs its include above and an entry here before it can be found
// by name in PurchStore.
const qe::db::StoreLibrary classes("PurchStore", {
    qe::db::storeClass<purchstore::clsDataCBuyer>("clsDataCBuyer"),
    qe::db::storeClass<purchstore::clsDataCChangeh>("clsDataCChangeh"),
    qe::db::storeClass<purchstore::clsDataCChangei>("clsDataCChangei"),
    qe::db::storeClass<purchstore::clsDataCChanges>("clsDataCChanges"),
    qe::db::storeClass<purchstore::clsDataCItemPrice>("clsDataCItemPrice"),
    qe::db::storeClass<purchstore::clsDataCPriceh>("clsDataCPriceh"),
    qe::db::storeClass<purchstore::clsDataCPricei>("clsDataCPricei"),
    qe::db::storeClass<purchstore::clsDataCPriceSet>("clsDataCPriceSet"),
    qe::db::storeClass<purchstore::clsDataCProvider>("clsDataCProvider"),
    qe::db::storeClass<purchstore::clsDataCPurh>("clsDataCPurh"),
    qe::db::storeClass<purchstore::clsDataCPuri>("clsDataCPuri"),
    qe::db::storeClass<purchstore::clsDataCScore>("clsDataCScore"),
});

} // namespace
