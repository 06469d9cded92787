// The data-access classes of QualityStore, registered by name when the library is loaded.
#include "platform/db/StoreClasses.h"

#include "stores/quality/clsDataQBadCode.h"
#include "stores/quality/clsDataQCheck.h"
#include "stores/quality/clsDataQCustAdvice.h"
#include "stores/quality/clsDataQItemh.h"
#include "stores/quality/clsDataQItemi.h"
#include "stores/quality/clsDataQProviderAdvice.h"
#include "stores/quality/clsDataQTestMode.h"

namespace {

// Ties seven class names to the types that carry them out, under the library name "QualityStore".
// Nothing here reads the constant: its construction is its whole effect. The string beside a type
// is the name it is listed under, so renaming a C++ class leaves that name as it was.
const qe::db::StoreLibrary classes("QualityStore", {
    qe::db::storeClass<qualitystore::clsDataQBadCode>("clsDataQBadCode"),
    qe::db::storeClass<qualitystore::clsDataQCheck>("clsDataQCheck"),
    qe::db::storeClass<qualitystore::clsDataQCustAdvice>("clsDataQCustAdvice"),
    qe::db::storeClass<qualitystore::clsDataQItemh>("clsDataQItemh"),
    qe::db::storeClass<qualitystore::clsDataQItemi>("clsDataQItemi"),
    qe::db::storeClass<qualitystore::clsDataQProviderAdvice>("clsDataQProviderAdvice"),
    qe::db::storeClass<qualitystore::clsDataQTestMode>("clsDataQTestMode"),
});

} // namespace
