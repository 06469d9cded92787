/*
 * Ties the sales business classes to the texts they are made by, in a single table. Each row gives
 * the type to businessClass as a template argument and its name as a text, and the library name
 * "SalesRules" goes in front, as in "SalesRules.clsBusBCosth". A new class needs both its header
 * included above and a row in the table.
 */
#include "rules/sales/SalesRules.h"

#include "rules/sales/CostEstimates.h"
#include "rules/sales/Customers.h"
#include "rules/sales/OutsourcingOrders.h"
#include "rules/sales/Quotations.h"
#include "rules/sales/clsBusBCStudy.h"
#include "rules/sales/clsBusBOrdChange.h"
#include "rules/sales/clsBusBOrderType.h"
#include "rules/sales/clsBusBOrderh.h"
#include "rules/sales/clsBusBOrderi.h"
#include "rules/sales/clsBusBSample.h"

namespace salesrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // A function-local static is built on the first call only and lives until the program ends, so
    // later calls skip the table.
    static const qe::rules::BusinessLibrary classes("SalesRules", {
        businessClass<clsBusBCStudy>("clsBusBCStudy"),
        businessClass<clsBusBCosth>("clsBusBCosth"),
        businessClass<clsBusBCosti>("clsBusBCosti"),
        businessClass<clsBusBCosts>("clsBusBCosts"),
        businessClass<clsBusBCustom>("clsBusBCustom"),
        businessClass<clsBusBOrdChange>("clsBusBOrdChange"),
        businessClass<clsBusBOrderType>("clsBusBOrderType"),
        businessClass<clsBusBOrderh>("clsBusBOrderh"),
        businessClass<clsBusBOrderi>("clsBusBOrderi"),
        businessClass<clsBusBOutMakeh>("clsBusBOutMakeh"),
        businessClass<clsBusBOutMakei>("clsBusBOutMakei"),
        businessClass<clsBusBPriceAttach>("clsBusBPriceAttach"),
        businessClass<clsBusBPriceh>("clsBusBPriceh"),
        businessClass<clsBusBPricei>("clsBusBPricei"),
        businessClass<clsBusBSaler>("clsBusBSaler"),
        businessClass<clsBusBSample>("clsBusBSample"),
        businessClass<clsBusBWageSort>("clsBusBWageSort"),
    });
}

} // namespace salesrules
