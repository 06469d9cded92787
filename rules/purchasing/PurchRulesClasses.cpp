// The business classes of PurchRules, registered by name when the library is loaded.
#include "rules/purchasing/ChangeNotices.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"

namespace {

using qe::rules::businessClass;

const qe::rules::BusinessLibrary classes("PurchRules", {
    businessClass<purchrules::clsBusCBuyer>("clsBusCBuyer"),
    businessClass<purchrules::clsBusCChangeh>("clsBusCChangeh"),
    businessClass<purchrules::clsBusCChangei>("clsBusCChangei"),
    businessClass<purchrules::clsBusCChanges>("clsBusCChanges"),
    businessClass<purchrules::clsBusCItemPrice>("clsBusCItemPrice"),
    businessClass<purchrules::clsBusCPriceSet>("clsBusCPriceSet"),
    businessClass<purchrules::clsBusCPriceh>("clsBusCPriceh"),
    businessClass<purchrules::clsBusCPricei>("clsBusCPricei"),
    businessClass<purchrules::clsBusCProvider>("clsBusCProvider"),
    businessClass<purchrules::clsBusCPurh>("clsBusCPurh"),
    businessClass<purchrules::clsBusCPuri>("clsBusCPuri"),
    businessClass<purchrules::clsBusCScore>("clsBusCScore"),
});

} // namespace
