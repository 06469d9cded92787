// The business classes of ProdRules, registered by name when the library is loaded.
#include "rules/production/NoticeLineRules.h"
#include "rules/production/clsBusMMakePlanh.h"
#include "rules/production/clsBusMRepair.h"
#include "rules/production/clsBusMReqBuy.h"
#include "rules/production/clsBusMScrap.h"
#include "rules/production/clsBusMTaker.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("ProdRules", {
    businessClass<prodrules::clsBusMMakePlanh>("clsBusMMakePlanh"),
    businessClass<prodrules::clsBusMMakePlani>("clsBusMMakePlani"),
    businessClass<prodrules::clsBusMMakePlans>("clsBusMMakePlans"),
    businessClass<prodrules::clsBusMRepairh>("clsBusMRepairh"),
    businessClass<prodrules::clsBusMRepairi>("clsBusMRepairi"),
    businessClass<prodrules::clsBusMReqBuyh>("clsBusMReqBuyh"),
    businessClass<prodrules::clsBusMReqBuyi>("clsBusMReqBuyi"),
    businessClass<prodrules::clsBusMScraph>("clsBusMScraph"),
    businessClass<prodrules::clsBusMScrapi>("clsBusMScrapi"),
    businessClass<prodrules::clsBusMTaker>("clsBusMTaker"),
});

} // namespace
