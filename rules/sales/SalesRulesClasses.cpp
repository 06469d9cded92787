// The business classes of SalesRules, registered by name when the library is loaded.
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

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("SalesRules", {
    businessClass<salesrules::clsBusBCStudy>("clsBusBCStudy"),
    businessClass<salesrules::clsBusBCosth>("clsBusBCosth"),
    businessClass<salesrules::clsBusBCosti>("clsBusBCosti"),
    businessClass<salesrules::clsBusBCosts>("clsBusBCosts"),
    businessClass<salesrules::clsBusBCustom>("clsBusBCustom"),
    businessClass<salesrules::clsBusBOrdChange>("clsBusBOrdChange"),
    businessClass<salesrules::clsBusBOrderType>("clsBusBOrderType"),
    businessClass<salesrules::clsBusBOrderh>("clsBusBOrderh"),
    businessClass<salesrules::clsBusBOrderi>("clsBusBOrderi"),
    businessClass<salesrules::clsBusBOutMakeh>("clsBusBOutMakeh"),
    businessClass<salesrules::clsBusBOutMakei>("clsBusBOutMakei"),
    businessClass<salesrules::clsBusBPriceAttach>("clsBusBPriceAttach"),
    businessClass<salesrules::clsBusBPriceh>("clsBusBPriceh"),
    businessClass<salesrules::clsBusBPricei>("clsBusBPricei"),
    businessClass<salesrules::clsBusBSaler>("clsBusBSaler"),
    businessClass<salesrules::clsBusBSample>("clsBusBSample"),
    businessClass<salesrules::clsBusBWageSort>("clsBusBWageSort"),
});

} // namespace
