// The data-access classes of SysStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/system/clsDataDataModule.h"
#include "stores/system/clsDataDataRight.h"
#include "stores/system/clsDataSCity.h"
#include "stores/system/clsDataSCompany.h"
#include "stores/system/clsDataSCountry.h"
#include "stores/system/clsDataSCurrency.h"
#include "stores/system/clsDataSDepartment.h"
#include "stores/system/clsDataSLog.h"
#include "stores/system/clsDataSModule.h"
#include "stores/system/clsDataSPackage.h"
#include "stores/system/clsDataSProvince.h"
#include "stores/system/clsDataSRight.h"
#include "stores/system/clsDataSSendMode.h"
#include "stores/system/clsDataSSpecModule.h"
#include "stores/system/clsDataSSpecRight.h"
#include "stores/system/clsDataSUnit.h"
#include "stores/system/clsDataSUser.h"

namespace {

// Constructing this object is what registers the classes, so the list takes effect through static
// initialisation and nothing has to call it or refer to it. Each entry gives the type and its name
// separately: the compiler checks the type but not the string, so a misspelt name still builds and
// the class is then registered under the wrong name. A new data-access class needs both its
// include above and an entry here. UserGrantStore and NameTableStore have no entry because their
// constructors are protected; they are reached through subclasses such as clsDataDataRight.
const qe::db::StoreLibrary classes("SysStore", {
    qe::db::storeClass<sysstore::clsDataDataModule>("clsDataDataModule"),
    qe::db::storeClass<sysstore::clsDataDataRight>("clsDataDataRight"),
    qe::db::storeClass<sysstore::clsDataSCity>("clsDataSCity"),
    qe::db::storeClass<sysstore::clsDataSCompany>("clsDataSCompany"),
    qe::db::storeClass<sysstore::clsDataSCountry>("clsDataSCountry"),
    qe::db::storeClass<sysstore::clsDataSCurrency>("clsDataSCurrency"),
    qe::db::storeClass<sysstore::clsDataSDepartment>("clsDataSDepartment"),
    qe::db::storeClass<sysstore::clsDataSLog>("clsDataSLog"),
    qe::db::storeClass<sysstore::clsDataSModule>("clsDataSModule"),
    qe::db::storeClass<sysstore::clsDataSPackage>("clsDataSPackage"),
    qe::db::storeClass<sysstore::clsDataSProvince>("clsDataSProvince"),
    qe::db::storeClass<sysstore::clsDataSRight>("clsDataSRight"),
    qe::db::storeClass<sysstore::clsDataSSendMode>("clsDataSSendMode"),
    qe::db::storeClass<sysstore::clsDataSSpecModule>("clsDataSSpecModule"),
    qe::db::storeClass<sysstore::clsDataSSpecRight>("clsDataSSpecRight"),
    qe::db::storeClass<sysstore::clsDataSUnit>("clsDataSUnit"),
    qe::db::storeClass<sysstore::clsDataSUser>("clsDataSUser"),
});

} // namespace
