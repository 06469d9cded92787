/*
 * Makes the system's business classes available by name through one table, built on the first call
 * of registerClasses and kept until the program ends. The included headers supply the types; a
 * class without a line in the table cannot be made by its name through it.
 */
#include "rules/system/SysRules.h"

#include "rules/system/Territory.h"
#include "rules/system/clsBusDataModule.h"
#include "rules/system/clsBusDataRight.h"
#include "rules/system/clsBusSCompany.h"
#include "rules/system/clsBusSCurrency.h"
#include "rules/system/clsBusSDepartment.h"
#include "rules/system/clsBusSLog.h"
#include "rules/system/clsBusSModule.h"
#include "rules/system/clsBusSPackage.h"
#include "rules/system/clsBusSRight.h"
#include "rules/system/clsBusSSendMode.h"
#include "rules/system/clsBusSSpecModule.h"
#include "rules/system/clsBusSSpecRight.h"
#include "rules/system/clsBusSUnit.h"
#include "rules/system/clsBusSUser.h"

namespace sysrules {

// Has to be called before a "SysRules." name is asked for, as nothing is registered at load time.
void registerClasses()
{
    using qe::rules::businessClass;
    // The city, country and province classes all come from Territory.h. Unqualified names mean the
    // types of this namespace, not those of suiterules.
    static const qe::rules::BusinessLibrary classes("SysRules", {
        businessClass<clsBusDataModule>("clsBusDataModule"),
        businessClass<clsBusDataRight>("clsBusDataRight"),
        businessClass<clsBusSCity>("clsBusSCity"),
        businessClass<clsBusSCompany>("clsBusSCompany"),
        businessClass<clsBusSCountry>("clsBusSCountry"),
        businessClass<clsBusSCurrency>("clsBusSCurrency"),
        businessClass<clsBusSDepartment>("clsBusSDepartment"),
        businessClass<clsBusSLog>("clsBusSLog"),
        businessClass<clsBusSModule>("clsBusSModule"),
        businessClass<clsBusSPackage>("clsBusSPackage"),
        businessClass<clsBusSProvince>("clsBusSProvince"),
        businessClass<clsBusSRight>("clsBusSRight"),
        businessClass<clsBusSSendMode>("clsBusSSendMode"),
        businessClass<clsBusSSpecModule>("clsBusSSpecModule"),
        businessClass<clsBusSSpecRight>("clsBusSSpecRight"),
        businessClass<clsBusSUnit>("clsBusSUnit"),
        businessClass<clsBusSUser>("clsBusSUser"),
    });
}

} // namespace sysrules
