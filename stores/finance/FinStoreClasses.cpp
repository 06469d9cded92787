// The data-access classes of FinStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/finance/clsDataFCostYMSet.h"
#include "stores/finance/clsDataFCustPreMoney.h"
#include "stores/finance/clsDataFCustSet.h"
#include "stores/finance/clsDataFShouldPayh.h"
#include "stores/finance/clsDataFShouldPayi.h"
#include "stores/finance/clsDataFShouldPays.h"
#include "stores/finance/clsDataFShouldPayv.h"
#include "stores/finance/clsDataFShouldReceiveh.h"
#include "stores/finance/clsDataFShouldReceivei.h"
#include "stores/finance/clsDataFShouldReceives.h"
#include "stores/finance/clsDataFShouldReceivev.h"
#include "stores/finance/clsDataFSuppPreMoney.h"
#include "stores/finance/clsDataFSuppSet.h"

namespace {

// Nothing else here refers to this object: constructing it during static initialisation is what
// has the effect, and the unnamed namespace keeps its name from clashing with other libraries'
// lists. Each entry pairs a type with a string, and the compiler checks only the type, so a
// misspelt name still builds. A new store class needs both its include above and an entry here.
// ChargeLineStore and SettlementSetStore have protected constructors, so they serve as bases and
// have no entry of their own.
const qe::db::StoreLibrary classes("FinStore", {
    qe::db::storeClass<finstore::clsDataFCostYMSet>("clsDataFCostYMSet"),
    qe::db::storeClass<finstore::clsDataFCustPreMoney>("clsDataFCustPreMoney"),
    qe::db::storeClass<finstore::clsDataFCustSet>("clsDataFCustSet"),
    qe::db::storeClass<finstore::clsDataFShouldPayh>("clsDataFShouldPayh"),
    qe::db::storeClass<finstore::clsDataFShouldPayi>("clsDataFShouldPayi"),
    qe::db::storeClass<finstore::clsDataFShouldPays>("clsDataFShouldPays"),
    qe::db::storeClass<finstore::clsDataFShouldPayv>("clsDataFShouldPayv"),
    qe::db::storeClass<finstore::clsDataFShouldReceiveh>("clsDataFShouldReceiveh"),
    qe::db::storeClass<finstore::clsDataFShouldReceivei>("clsDataFShouldReceivei"),
    qe::db::storeClass<finstore::clsDataFShouldReceives>("clsDataFShouldReceives"),
    qe::db::storeClass<finstore::clsDataFShouldReceivev>("clsDataFShouldReceivev"),
    qe::db::storeClass<finstore::clsDataFSuppPreMoney>("clsDataFSuppPreMoney"),
    qe::db::storeClass<finstore::clsDataFSuppSet>("clsDataFSuppSet"),
});

} // namespace
