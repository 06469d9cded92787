#include "rules/warehouse/StockRules.h"

#include "rules/warehouse/CustomerReturnRules.h"
#include "rules/warehouse/KeeperPlaceRules.h"
#include "rules/warehouse/MaterialTakeRules.h"
#include "rules/warehouse/ProductReturnRules.h"
#include "rules/warehouse/ProductionReturnRules.h"
#include "rules/warehouse/PurchaseReturnRules.h"
#include "rules/warehouse/SafetyStockRules.h"
#include "rules/warehouse/ScrapRules.h"
#include "rules/warehouse/ShippingRules.h"
#include "rules/warehouse/StockInRules.h"
#include "rules/warehouse/StocktakingRules.h"
#include "rules/warehouse/clsBusWItemh.h"
#include "rules/warehouse/clsBusWItemi.h"
#include "rules/warehouse/clsBusWSendOuter.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "rules/warehouse/clsBusWStockQtys.h"
#include "rules/warehouse/clsBusWareName.h"

namespace stockrules {

// A class joins with its header above and one line in the table.
void registerClasses()
{
    using qe::rules::businessClass;
    static const qe::rules::BusinessLibrary classes("StockRules", {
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
        businessClass<clsBusWareName>("clsBusWareName"),
        businessClass<clsBusWItemh>("clsBusWItemh"),
        businessClass<clsBusWItemi>("clsBusWItemi"),
        businessClass<clsBusWSendOuter>("clsBusWSendOuter"),
        businessClass<clsBusWStockQtyh>("clsBusWStockQtyh"),
        businessClass<clsBusWStockQtyi>("clsBusWStockQtyi"),
        businessClass<clsBusWStockQtys>("clsBusWStockQtys"),
    });
}

} // namespace stockrules
