#include "PurchRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsCPurh)
QE_DEFINE_RECORD(CoreRecords, clsCPuri)
QE_DEFINE_RECORD(CoreRecords, clsCChangeh)
QE_DEFINE_RECORD(CoreRecords, clsCChangei)
QE_DEFINE_RECORD(CoreRecords, clsCChanges)
QE_DEFINE_RECORD(CoreRecords, clsCPriceSet)
QE_DEFINE_RECORD(CoreRecords, clsCPriceh)
QE_DEFINE_RECORD(CoreRecords, clsCPricei)

} // namespace core
