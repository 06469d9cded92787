#include "rules/system/SysRules.h"

#include "rules/system/Territory.h"
#include "rules/system/clsBusDataModule.h"
#include "rules/system/clsBusDataRight.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSUnit.h"

namespace sysrules {

void registerClasses()
{
    using qe::rules::businessClass;
    static const qe::rules::BusinessLibrary classes("SysRules", {
        businessClass<clsBusDataModule>("clsBusDataModule"),
        businessClass<clsBusDataRight>("clsBusDataRight"),
        businessClass<clsBusSCity>("clsBusSCity"),
        businessClass<clsBusSCountry>("clsBusSCountry"),
        businessClass<clsBusSCurrency>("clsBusSCurrency"),
        businessClass<clsBusSDepartment>("clsBusSDepartment"),
        businessClass<clsBusSPackage>("clsBusSPackage"),
        businessClass<clsBusSProvince>("clsBusSProvince"),
        businessClass<clsBusSSendMode>("clsBusSSendMode"),
        businessClass<clsBusSSpecModule>("clsBusSSpecModule"),
        businessClass<clsBusSUnit>("clsBusSUnit"),
    });
}

} // namespace sysrules
