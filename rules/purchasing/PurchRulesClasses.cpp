/*
 * Ties the purchasing business classes to the text names they are made by. The table is one static
 * object, so its lifetime runs from the first call of registerClasses to the end of the program.
 */
#include "rules/purchasing/PurchRules.h"

#include "rules/purchasing/ChangeNotices.h"
#include "rules/purchasing/PurchaseOrders.h"
#include "rules/purchasing/Quotations.h"
#include "rules/purchasing/Suppliers.h"

namespace purchrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // A local static is initialised once, even when threads race to the first call. A class left
    // out of this list still compiles but cannot be made by name.
    static const qe::rules::BusinessLibrary classes("PurchRules", {
        businessClass<clsBusCBuyer>("clsBusCBuyer"),
        businessClass<clsBusCChangeh>("clsBusCChangeh"),
        businessClass<clsBusCChangei>("clsBusCChangei"),
        businessClass<clsBusCChanges>("clsBusCChanges"),
        businessClass<clsBusCItemPrice>("clsBusCItemPrice"),
        businessClass<clsBusCPriceSet>("clsBusCPriceSet"),
        businessClass<clsBusCPriceh>("clsBusCPriceh"),
        businessClass<clsBusCPricei>("clsBusCPricei"),
        businessClass<clsBusCProvider>("clsBusCProvider"),
        businessClass<clsBusCPurh>("clsBusCPurh"),
        businessClass<clsBusCPuri>("clsBusCPuri"),
        businessClass<clsBusCScore>("clsBusCScore"),
    });
}

} // namespace purchrules
