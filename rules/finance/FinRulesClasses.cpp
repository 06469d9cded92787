// The business classes of FinRules, registered by name when the library is loaded.
#include "rules/finance/clsBusFCostYMSet.h"
#include "rules/finance/clsBusFShouldPay.h"
#include "rules/finance/clsBusFShouldReceive.h"
#include "rules/finance/clsBusPreMoney.h"
#include "rules/finance/clsBusSettlementSet.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("FinRules", {
    businessClass<finrules::clsBusFShouldPayh>("clsBusFShouldPayh"),
    businessClass<finrules::clsBusFShouldPayi>("clsBusFShouldPayi"),
    businessClass<finrules::clsBusFShouldPays>("clsBusFShouldPays"),
    businessClass<finrules::clsBusFShouldPayv>("clsBusFShouldPayv"),
    businessClass<finrules::clsBusFShouldReceiveh>("clsBusFShouldReceiveh"),
    businessClass<finrules::clsBusFShouldReceivei>("clsBusFShouldReceivei"),
    businessClass<finrules::clsBusFShouldReceives>("clsBusFShouldReceives"),
    businessClass<finrules::clsBusFShouldReceivev>("clsBusFShouldReceivev"),
    businessClass<finrules::clsBusFCustPreMoney>("clsBusFCustPreMoney"),
    businessClass<finrules::clsBusFSuppPreMoney>("clsBusFSuppPreMoney"),
    businessClass<finrules::clsBusFCustSet>("clsBusFCustSet"),
    businessClass<finrules::clsBusFSuppSet>("clsBusFSuppSet"),
    businessClass<finrules::clsBusFCostYMSet>("clsBusFCostYMSet"),
});

} // namespace
