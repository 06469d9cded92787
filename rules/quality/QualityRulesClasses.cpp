/*
 * Ties the inspection and advice business classes to the text names they are made by, in one
 * static table built on the first call of registerClasses.
 */
#include "rules/quality/QualityRules.h"

#include "rules/quality/AdviceRules.h"
#include "rules/quality/clsBusQBadCode.h"
#include "rules/quality/clsBusQCheck.h"
#include "rules/quality/clsBusQItemh.h"
#include "rules/quality/clsBusQItemi.h"
#include "rules/quality/clsBusQTestMode.h"

namespace qualityrules {

void registerClasses()
{
    using qe::rules::businessClass;
    // The text must match what callers ask for letter by letter, including the small p in
    // clsBusQproviderAdvice; the compiler checks the type but not the string.
    static const qe::rules::BusinessLibrary classes("QualityRules", {
        businessClass<clsBusQItemh>("clsBusQItemh"),
        businessClass<clsBusQItemi>("clsBusQItemi"),
        businessClass<clsBusQCheck>("clsBusQCheck"),
        businessClass<clsBusQBadCode>("clsBusQBadCode"),
        businessClass<clsBusQTestMode>("clsBusQTestMode"),
        businessClass<clsBusQCustAdvice>("clsBusQCustAdvice"),
        businessClass<clsBusQproviderAdvice>("clsBusQproviderAdvice"),
    });
}

} // namespace qualityrules
