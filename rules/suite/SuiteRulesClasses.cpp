/*
 * Builds the table that ties the names of the suite's business classes to their C++ types, so that
 * code holding only a string can have the object made. The included rule headers supply the types,
 * and the table is a single static object inside registerClasses, the only state in the file. A
 * further class in one of those headers does not become available by name until it gets a line in
 * the table.
 */
#include "rules/suite/SuiteRules.h"

#include "rules/suite/CaptureRules.h"
#include "rules/suite/InventoryRules.h"
#include "rules/suite/InvoiceRules.h"
#include "rules/suite/LedgerRules.h"
#include "rules/suite/PriceRoutingRules.h"
#include "rules/suite/SerialRules.h"
#include "rules/suite/SuiteCodeTableRules.h"

namespace suiterules {

// Has to run before the first request for a "SuiteRules." name, because the table is a local
// static: it is built when control first reaches it, not when the program loads. A later call
// passes over the finished object, and threads arriving during the first call wait until it is
// built. If building it throws, the static counts as not built and the next call tries again.
void registerClasses()
{
    using qe::rules::businessClass;
    // The quoted name is not compared with the type in the angle brackets, so a misspelt one
    // compiles and registers the class under the wrong name. The spelling follows the type
    // exactly, including clsbusSProvince and ClsBusOscn, which depart from the pattern of the
    // others. The library name in front keeps clsBusSCountry and clsBusSCity apart from the
    // classes of the same names that are registered under "SysRules".
    static const qe::rules::BusinessLibrary classes("SuiteRules", {
        businessClass<clsBusSCountry>("clsBusSCountry"),
        businessClass<clsbusSProvince>("clsbusSProvince"),
        businessClass<clsBusSCity>("clsBusSCity"),
        businessClass<clsBusOexd>("clsBusOexd"),
        businessClass<clsBusOprj>("clsBusOprj"),
        businessClass<clsBusOvtg>("clsBusOvtg"),
        businessClass<clsBusOost>("clsBusOost"),
        businessClass<clsBusOprt>("clsBusOprt"),
        businessClass<clsBusOcmt>("clsBusOcmt"),
        businessClass<clsBusOorl>("clsBusOorl"),
        businessClass<clsBusOcrg>("clsBusOcrg"),
        businessClass<clsBusObpp>("clsBusObpp"),
        businessClass<clsBusOctg>("clsBusOctg"),
        businessClass<clsBusOdsc>("clsBusOdsc"),
        businessClass<clsBusOcyc>("clsBusOcyc"),
        businessClass<clsBusOpln>("clsBusOpln"),
        businessClass<clsBusItm1>("clsBusItm1"),
        businessClass<clsBusOspp>("clsBusOspp"),
        businessClass<ClsBusOscn>("ClsBusOscn"),
        businessClass<clsBusMakeStep>("clsBusMakeStep"),
        businessClass<clsBusEquipment>("clsBusEquipment"),
        businessClass<clsBusMGoodsStep>("clsBusMGoodsStep"),
        businessClass<clsBusMcircul>("clsBusMcircul"),
        businessClass<clsBusOign>("clsBusOign"),
        businessClass<clsBusIgn1>("clsBusIgn1"),
        businessClass<clsBusOige>("clsBusOige"),
        businessClass<clsBusIge1>("clsBusIge1"),
        businessClass<clsBusOwtr>("clsBusOwtr"),
        businessClass<clsBusWtr1>("clsBusWtr1"),
        businessClass<clsBusOmrv>("clsBusOmrv"),
        businessClass<clsBusMrv1>("clsBusMrv1"),
        businessClass<clsBusManagerSys>("clsBusManagerSys"),
        businessClass<clsBusOjdt>("clsBusOjdt"),
        businessClass<clsBusJdt1>("clsBusJdt1"),
        businessClass<clsBusObtd>("clsBusObtd"),
        businessClass<clsBusBtd1>("clsBusBtd1"),
        businessClass<clsBusOtrt>("clsBusOtrt"),
        businessClass<clsBusTrt1>("clsBusTrt1"),
        businessClass<clsBusOinv>("clsBusOinv"),
        businessClass<clsBusInv1>("clsBusInv1"),
        businessClass<clsBusOpch>("clsBusOpch"),
        businessClass<clsBusPch1>("clsBusPch1"),
        businessClass<clsBusOjwo>("clsBusOjwo"),
        businessClass<clsBusJwo1>("clsBusJwo1"),
        businessClass<clsBusBcpList>("clsBusBcpList"),
        businessClass<clsBusBcpmodule>("clsBusBcpmodule"),
        businessClass<clsBusBcprint>("clsBusBcprint"),
        businessClass<clsBusOibt>("clsBusOibt"),
        businessClass<clsBusIbt1>("clsBusIbt1"),
        businessClass<clsBusBcOitm>("clsBusBcOitm"),
        businessClass<clsBusBcitm1>("clsBusBcitm1"),
        businessClass<clsBusBcys>("clsBusBcys"),
        businessClass<clsBusBcwl>("clsBusBcwl"),
        businessClass<clsBusBclw>("clsBusBclw"),
        businessClass<clsBusBcMo>("clsBusBcMo"),
        businessClass<clsBusBcQc>("clsBusBcQc"),
        businessClass<clsBusBcMr>("clsBusBcMr"),
        businessClass<clsBusBcQcU>("clsBusBcQcU"),
        businessClass<clsBusBcMoBK>("clsBusBcMoBK"),
        businessClass<clsBusBcOqc>("clsBusBcOqc"),
        businessClass<clsBusBcys1>("clsBusBcys1"),
        businessClass<clsBusBcys2>("clsBusBcys2"),
        businessClass<clsBusBcwl1>("clsBusBcwl1"),
        businessClass<clsBusBcwl2>("clsBusBcwl2"),
        businessClass<clsBusBclw1>("clsBusBclw1"),
        businessClass<clsBusBclw2>("clsBusBclw2"),
        businessClass<clsBusBcMo1>("clsBusBcMo1"),
        businessClass<clsBusBcMo2>("clsBusBcMo2"),
        businessClass<clsBusBcQc1>("clsBusBcQc1"),
        businessClass<clsBusBcQc2>("clsBusBcQc2"),
        businessClass<clsBusBcMr1>("clsBusBcMr1"),
        businessClass<clsBusBcMr2>("clsBusBcMr2"),
        businessClass<clsBusBcMr3>("clsBusBcMr3"),
        businessClass<clsBusBcQcU1>("clsBusBcQcU1"),
        businessClass<clsBusBcQcU2>("clsBusBcQcU2"),
        businessClass<clsBusBcOqc1>("clsBusBcOqc1"),
        businessClass<clsBusBcOqc2>("clsBusBcOqc2"),
    });
}

} // namespace suiterules
