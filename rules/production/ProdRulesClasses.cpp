/*
 * Makes the production business classes available by name through one static library object. Each
 * entry pairs a C++ type with its name as text, so a class left out of the list still compiles but
 * isn't registered here.
 */
#include "rules/production/ProdRules.h"

#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/production/clsBusMRepair.h"
#include "rules/production/clsBusMReqBuy.h"
#include "rules/production/clsBusMScrap.h"
#include "rules/production/clsBusMTaker.h"

namespace prodrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // Initialised when control first passes here, once even with concurrent callers; later calls
    // skip the list. The compiler doesn't compare an entry's text with its type, so a renamed
    // class needs both changed.
    static const qe::rules::BusinessLibrary classes("ProdRules", {
        businessClass<clsBusMMakePlanh>("clsBusMMakePlanh"),
        businessClass<clsBusMMakePlani>("clsBusMMakePlani"),
        businessClass<clsBusMMakePlans>("clsBusMMakePlans"),
        businessClass<clsBusMRepairh>("clsBusMRepairh"),
        businessClass<clsBusMRepairi>("clsBusMRepairi"),
        businessClass<clsBusMReqBuyh>("clsBusMReqBuyh"),
        businessClass<clsBusMReqBuyi>("clsBusMReqBuyi"),
        businessClass<clsBusMScraph>("clsBusMScraph"),
        businessClass<clsBusMScrapi>("clsBusMScrapi"),
        businessClass<clsBusMTaker>("clsBusMTaker"),
    });
}

} // namespace prodrules
