// The business classes of StockRules, registered by name when the library is loaded. A class
// joins with its header here and one line in the table.
#include "rules/frame/BusinessClass.h"

#include "CustomerReturnRules.h"
#include "KeeperPlaceRules.h"
#include "MaterialTakeRules.h"
#include "ProductReturnRules.h"
#include "ProductionReturnRules.h"
#include "PurchaseReturnRules.h"
#include "SafetyStockRules.h"
#include "ScrapRules.h"
#include "ShippingRules.h"
#include "StockInRules.h"
#include "StocktakingRules.h"

namespace {

using qe::rules::businessClass;
using namespace stockrules;

const qe::rules::BusinessLibrary classes("StockRules", {
    businessClass<clsBusWareEmp>("clsBusWareEmp"),
    businessClass<clsBusWPlace>("clsBusWPlace"),
    businessClass<clsBusWarePlace>("clsBusWarePlace"),
    businessClass<clsBusWInStockh>("clsBusWInStockh"),
    businessClass<clsBusWInStocki>("clsBusWInStocki"),
    businessClass<clsBusWTakeh>("clsBusWTakeh"),
    businessClass<clsBusWTakei>("clsBusWTakei"),
    businessClass<clsBusWItemChkOuth>("clsBusWItemChkOuth"),
    businessClass<clsBusWItemChkOuti>("clsBusWItemChkOuti"),
    businessClass<clsBusWPurOuth>("clsBusWPurOuth"),
    businessClass<clsBusWPurOuti>("clsBusWPurOuti"),
    businessClass<clsBusWSafeh>("clsBusWSafeh"),
    businessClass<clsBusWSafei>("clsBusWSafei"),
    businessClass<clsBusWCheckh>("clsBusWCheckh"),
    businessClass<clsBusWChecki>("clsBusWChecki"),
    businessClass<clsBusWOuth>("clsBusWOuth"),
    businessClass<clsBusWOuti>("clsBusWOuti"),
    businessClass<clsBusWOutBackh>("clsBusWOutBackh"),
    businessClass<clsBusWOutBacki>("clsBusWOutBacki"),
    businessClass<clsBusWScraph>("clsBusWScraph"),
    businessClass<clsBusWScrapi>("clsBusWScrapi"),
    businessClass<clsBusWProdOuth>("clsBusWProdOuth"),
    businessClass<clsBusWProdOuti>("clsBusWProdOuti"),
});

} // namespace
