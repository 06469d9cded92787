#include "rules/warehouse/StockRules.h"

#include "rules/warehouse/clsBusWItemh.h"
#include "rules/warehouse/clsBusWItemi.h"
#include "rules/warehouse/clsBusWSendOuter.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "rules/warehouse/clsBusWStockQtys.h"
#include "rules/warehouse/clsBusWareName.h"

namespace stockrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // Warehouses, issuers, pending-inspection notes and the stock rows.
    static const qe::rules::BusinessLibrary stockAndInspection("StockRules", {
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
