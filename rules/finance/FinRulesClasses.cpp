/*
 * Fills the shared business class registry with the finance classes, so that qe::rules::create can
 * make them from a name.
 */
#include "rules/finance/FinRules.h"

#include "rules/finance/clsBusFCostYMSet.h"
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/finance/clsBusFShouldReceive.h"
#include "rules/finance/clsBusPreMoney.h"
#include "rules/finance/clsBusSettlementSet.h"

namespace finrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // The constructor of this object does the registering, and a function-local static is
    // constructed once, so later calls skip it. Each key is the library name, a dot and the entry
    // name, as in "FinRules.clsBusFShouldPayh". An entry holds only a maker function; no business
    // object is built here.
    static const qe::rules::BusinessLibrary classes("FinRules", {
        businessClass<clsBusFShouldPayh>("clsBusFShouldPayh"),
        businessClass<clsBusFShouldPayi>("clsBusFShouldPayi"),
        businessClass<clsBusFShouldPays>("clsBusFShouldPays"),
        businessClass<clsBusFShouldPayv>("clsBusFShouldPayv"),
        businessClass<clsBusFShouldReceiveh>("clsBusFShouldReceiveh"),
        businessClass<clsBusFShouldReceivei>("clsBusFShouldReceivei"),
        businessClass<clsBusFShouldReceives>("clsBusFShouldReceives"),
        businessClass<clsBusFShouldReceivev>("clsBusFShouldReceivev"),
        businessClass<clsBusFCustPreMoney>("clsBusFCustPreMoney"),
        businessClass<clsBusFSuppPreMoney>("clsBusFSuppPreMoney"),
        businessClass<clsBusFCustSet>("clsBusFCustSet"),
        businessClass<clsBusFSuppSet>("clsBusFSuppSet"),
        businessClass<clsBusFCostYMSet>("clsBusFCostYMSet"),
    });
}

} // namespace finrules
