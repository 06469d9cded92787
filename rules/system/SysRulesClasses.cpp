// The business classes of SysRules, registered by name when the library is loaded.
#include "rules/system/Territory.h"
#include "rules/system/clsBusDataModule.h"
#include "rules/system/clsBusDataRight.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSUnit.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("SysRules", {
    businessClass<sysrules::clsBusDataModule>("clsBusDataModule"),
    businessClass<sysrules::clsBusDataRight>("clsBusDataRight"),
    businessClass<sysrules::clsBusSCity>("clsBusSCity"),
    businessClass<sysrules::clsBusSCountry>("clsBusSCountry"),
    businessClass<sysrules::clsBusSCurrency>("clsBusSCurrency"),
    businessClass<sysrules::clsBusSDepartment>("clsBusSDepartment"),
    businessClass<sysrules::clsBusSPackage>("clsBusSPackage"),
    businessClass<sysrules::clsBusSProvince>("clsBusSProvince"),
    businessClass<sysrules::clsBusSSendMode>("clsBusSSendMode"),
    businessClass<sysrules::clsBusSSpecModule>("clsBusSSpecModule"),
    businessClass<sysrules::clsBusSUnit>("clsBusSUnit"),
});

} // namespace
