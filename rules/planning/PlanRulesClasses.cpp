/*
 * Ties the planning business classes to the text names they are created by, through one static
 * library object.
 */
#include "rules/planning/PlanRules.h"

#include "rules/planning/clsBusPMrp.h"
#include "rules/planning/clsBusPOrder.h"
#include "rules/planning/clsBusPOrderChk.h"

namespace planrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // Being a function-local static, the table is built on the first call only and lives until the
    // program ends.
    static const qe::rules::BusinessLibrary classes("PlanRules", {
        businessClass<clsBusPOrder>("clsBusPOrder"),
        businessClass<clsBusPOrderChk>("clsBusPOrderChk"),
        businessClass<clsBusPMrph>("clsBusPMrph"),
        businessClass<clsBusPMrpi>("clsBusPMrpi"),
    });
}

} // namespace planrules
