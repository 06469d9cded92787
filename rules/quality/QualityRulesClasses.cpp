// The business classes of QualityRules, registered by name when the library is loaded.
#include "rules/quality/AdviceRules.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/quality/clsBusQCheck.h"
#include "rules/quality/clsBusQItemh.h"
#include "rules/quality/clsBusQItemi.h"
#include "rules/quality/clsBusQTestMode.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("QualityRules", {
    businessClass<qualityrules::clsBusQItemh>("clsBusQItemh"),
    businessClass<qualityrules::clsBusQItemi>("clsBusQItemi"),
    businessClass<qualityrules::clsBusQCheck>("clsBusQCheck"),
    businessClass<qualityrules::clsBusQBadCode>("clsBusQBadCode"),
    businessClass<qualityrules::clsBusQTestMode>("clsBusQTestMode"),
    businessClass<qualityrules::clsBusQCustAdvice>("clsBusQCustAdvice"),
    businessClass<qualityrules::clsBusQproviderAdvice>("clsBusQproviderAdvice"),
});

} // namespace
