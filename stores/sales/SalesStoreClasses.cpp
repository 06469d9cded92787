// The data-access classes of SalesStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/sales/clsDataBCStudy.h"
#include "stores/sales/clsDataBCosth.h"
#include "stores/sales/clsDataBCosti.h"
#include "stores/sales/clsDataBCosts.h"
#include "stores/sales/clsDataBCustom.h"
#include "stores/sales/clsDataBOrdChange.h"
#include "stores/sales/clsDataBOrderType.h"
#include "stores/sales/clsDataBOrderh.h"
#include "stores/sales/clsDataBOrderi.h"
#include "stores/sales/clsDataBOutMakeh.h"
#include "stores/sales/clsDataBOutMakei.h"
#include "stores/sales/clsDataBPriceAttach.h"
#include "stores/sales/clsDataBPriceh.h"
#include "stores/sales/clsDataBPricei.h"
#include "stores/sales/clsDataBSaler.h"
#include "stores/sales/clsDataBSample.h"
#include "stores/sales/clsDataBWageSort.h"

namespace {

// An object with static storage, so its constructor runs during static initialization and nothing
// here has to call it. Each entry ties a class to the text it is registered under, for example
// salesstore::clsDataBCosth to "clsDataBCosth". The two are written separately and the compiler
// does not compare them: a renamed class stays registered under its old text until the entry is
// changed too, and a mistyped text still compiles. A new store class needs both its include above
// and an entry here; with the include alone it builds but is not registered by this list.
const qe::db::StoreLibrary classes("SalesStore", {
    qe::db::storeClass<salesstore::clsDataBCosth>("clsDataBCosth"),
    qe::db::storeClass<salesstore::clsDataBCosti>("clsDataBCosti"),
    qe::db::storeClass<salesstore::clsDataBCosts>("clsDataBCosts"),
    qe::db::storeClass<salesstore::clsDataBCStudy>("clsDataBCStudy"),
    qe::db::storeClass<salesstore::clsDataBCustom>("clsDataBCustom"),
    qe::db::storeClass<salesstore::clsDataBOrdChange>("clsDataBOrdChange"),
    qe::db::storeClass<salesstore::clsDataBOrderh>("clsDataBOrderh"),
    qe::db::storeClass<salesstore::clsDataBOrderi>("clsDataBOrderi"),
    qe::db::storeClass<salesstore::clsDataBOrderType>("clsDataBOrderType"),
    qe::db::storeClass<salesstore::clsDataBOutMakeh>("clsDataBOutMakeh"),
    qe::db::storeClass<salesstore::clsDataBOutMakei>("clsDataBOutMakei"),
    qe::db::storeClass<salesstore::clsDataBPriceAttach>("clsDataBPriceAttach"),
    qe::db::storeClass<salesstore::clsDataBPriceh>("clsDataBPriceh"),
    qe::db::storeClass<salesstore::clsDataBPricei>("clsDataBPricei"),
    qe::db::storeClass<salesstore::clsDataBSaler>("clsDataBSaler"),
    qe::db::storeClass<salesstore::clsDataBSample>("clsDataBSample"),
    qe::db::storeClass<salesstore::clsDataBWageSort>("clsDataBWageSort"),
});

} // namespace
