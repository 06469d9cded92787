/*
 * Binds the two component-list classes to their stores by name.
 */
#include "CaptureRules.h"

namespace suiterules {

clsBusBcOitm::clsBusBcOitm() : KeyedRowRules("SuiteStore.clsDataBcOitm") {}
clsBusBcitm1::clsBusBcitm1() : KeyedRowRules("SuiteStore.clsDataBcitm1") {}

} // namespace suiterules
