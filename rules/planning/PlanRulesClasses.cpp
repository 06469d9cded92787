// The business classes of PlanRules, registered by name when the library is loaded.
#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("PlanRules", {
    businessClass<planrules::clsBusPOrder>("clsBusPOrder"),
    businessClass<planrules::clsBusPOrderChk>("clsBusPOrderChk"),
    businessClass<planrules::clsBusPMrph>("clsBusPMrph"),
    businessClass<planrules::clsBusPMrpi>("clsBusPMrpi"),
});

} // namespace
