// The data-access classes of StockStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/warehouse/clsDataWCheckh.h"
#include "stores/warehouse/clsDataWChecki.h"
#include "stores/warehouse/clsDataWInStockh.h"
#include "stores/warehouse/clsDataWInstocki.h"
#include "stores/warehouse/clsDataWItemChkOuth.h"
#include "stores/warehouse/clsDataWItemChkOuti.h"
#include "stores/warehouse/clsDataWItemh.h"
#include "stores/warehouse/clsDataWItemi.h"
#include "stores/warehouse/clsDataWOutBackh.h"
#include "stores/warehouse/clsDataWOutBacki.h"
#include "stores/warehouse/clsDataWOuth.h"
#include "stores/warehouse/clsDataWOuti.h"
#include "stores/warehouse/clsDataWPlace.h"
#include "stores/warehouse/clsDataWProdOuth.h"
#include "stores/warehouse/clsDataWProdOuti.h"
#include "stores/warehouse/clsDataWPurOuth.h"
#include "stores/warehouse/clsDataWPurOuti.h"
#include "stores/warehouse/clsDataWSafeh.h"
#include "stores/warehouse/clsDataWSafei.h"
#include "stores/warehouse/clsDataWScraph.h"
#include "stores/warehouse/clsDataWScrapi.h"
#include "stores/warehouse/clsDataWSendOuter.h"
#include "stores/warehouse/clsDataWStockQtyh.h"
#include "stores/warehouse/clsDataWStockQtyi.h"
#include "stores/warehouse/clsDataWStockQtys.h"
#include "stores/warehouse/clsDataWTakeh.h"
#include "stores/warehouse/clsDataWTakei.h"
#include "stores/warehouse/clsDataWareEmp.h"
#include "stores/warehouse/clsDataWareName.h"
#include "stores/warehouse/clsDataWarePlace.h"

namespace {

// The object exists for the effect of its constructor, which runs during static initialisation, so
// nothing in this unit calls it by name. Each entry ties a C++ type to the text it is looked up
// by, and the compiler does not check that the two agree: a misspelt text still builds. The
// spelling is not uniform, as clsDataWInstocki has a small s where clsDataWInStockh has a capital
// one, so copy it exactly. A new class needs both its include above and an entry here. Other
// static objects should not count on the entries, since initialisation order between source files
// is not fixed.
const qe::db::StoreLibrary classes("StockStore", {
    qe::db::storeClass<stockstore::clsDataWareEmp>("clsDataWareEmp"),
    qe::db::storeClass<stockstore::clsDataWareName>("clsDataWareName"),
    qe::db::storeClass<stockstore::clsDataWarePlace>("clsDataWarePlace"),
    qe::db::storeClass<stockstore::clsDataWCheckh>("clsDataWCheckh"),
    qe::db::storeClass<stockstore::clsDataWChecki>("clsDataWChecki"),
    qe::db::storeClass<stockstore::clsDataWInStockh>("clsDataWInStockh"),
    qe::db::storeClass<stockstore::clsDataWInstocki>("clsDataWInstocki"),
    qe::db::storeClass<stockstore::clsDataWItemChkOuth>("clsDataWItemChkOuth"),
    qe::db::storeClass<stockstore::clsDataWItemChkOuti>("clsDataWItemChkOuti"),
    qe::db::storeClass<stockstore::clsDataWItemh>("clsDataWItemh"),
    qe::db::storeClass<stockstore::clsDataWItemi>("clsDataWItemi"),
    qe::db::storeClass<stockstore::clsDataWOutBackh>("clsDataWOutBackh"),
    qe::db::storeClass<stockstore::clsDataWOutBacki>("clsDataWOutBacki"),
    qe::db::storeClass<stockstore::clsDataWOuth>("clsDataWOuth"),
    qe::db::storeClass<stockstore::clsDataWOuti>("clsDataWOuti"),
    qe::db::storeClass<stockstore::clsDataWPlace>("clsDataWPlace"),
    qe::db::storeClass<stockstore::clsDataWProdOuth>("clsDataWProdOuth"),
    qe::db::storeClass<stockstore::clsDataWProdOuti>("clsDataWProdOuti"),
    qe::db::storeClass<stockstore::clsDataWPurOuth>("clsDataWPurOuth"),
    qe::db::storeClass<stockstore::clsDataWPurOuti>("clsDataWPurOuti"),
    qe::db::storeClass<stockstore::clsDataWSafeh>("clsDataWSafeh"),
    qe::db::storeClass<stockstore::clsDataWSafei>("clsDataWSafei"),
    qe::db::storeClass<stockstore::clsDataWScraph>("clsDataWScraph"),
    qe::db::storeClass<stockstore::clsDataWScrapi>("clsDataWScrapi"),
    qe::db::storeClass<stockstore::clsDataWSendOuter>("clsDataWSendOuter"),
    qe::db::storeClass<stockstore::clsDataWStockQtyh>("clsDataWStockQtyh"),
    qe::db::storeClass<stockstore::clsDataWStockQtyi>("clsDataWStockQtyi"),
    qe::db::storeClass<stockstore::clsDataWStockQtys>("clsDataWStockQtys"),
    qe::db::storeClass<stockstore::clsDataWTakeh>("clsDataWTakeh"),
    qe::db::storeClass<stockstore::clsDataWTakei>("clsDataWTakei"),
});

} // namespace
