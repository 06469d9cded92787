// The data-access classes of PlanStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/planning/clsDataPMrph.h"
#include "stores/planning/clsDataPMrpi.h"
#include "stores/planning/clsDataPOrder.h"
#include "stores/planning/clsDataPOrderChk.h"

namespace {

const qe::db::StoreLibrary classes("PlanStore", {
    qe::db::storeClass<planstore::clsDataPMrph>("clsDataPMrph"),
    qe::db::storeClass<planstore::clsDataPMrpi>("clsDataPMrpi"),
    qe::db::storeClass<planstore::clsDataPOrder>("clsDataPOrder"),
    qe::db::storeClass<planstore::clsDataPOrderChk>("clsDataPOrderChk"),
});

} // namespace
