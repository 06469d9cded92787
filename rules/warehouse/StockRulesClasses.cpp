// The business classes of StockRules, registered by name when the library is loaded.
#include "rules/warehouse/clsBusWItemh.h"
#include "rules/warehouse/clsBusWItemi.h"
#include "rules/warehouse/clsBusWSendOuter.h"
#include "rules/warehouse/clsBusWStockQtyh.h"
#include "rules/warehouse/clsBusWStockQtyi.h"
#include "rules/warehouse/clsBusWStockQtys.h"
#include "rules/warehouse/clsBusWareName.h"

namespace {

using qe::rules::businessClass;

// Warehouses, issuers, pending-inspection notes and the stock rows.
const qe::rules::BusinessLibrary stockAndInspection("StockRules", {
    businessClass<stockrules::clsBusWareName>("clsBusWareName"),
    businessClass<stockrules::clsBusWItemh>("clsBusWItemh"),
    businessClass<stockrules::clsBusWItemi>("clsBusWItemi"),
    businessClass<stockrules::clsBusWSendOuter>("clsBusWSendOuter"),
    businessClass<stockrules::clsBusWStockQtyh>("clsBusWStockQtyh"),
    businessClass<stockrules::clsBusWStockQtyi>("clsBusWStockQtyi"),
    businessClass<stockrules::clsBusWStockQtys>("clsBusWStockQtys"),
});

} // namespace
