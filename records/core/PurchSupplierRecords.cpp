#include "PurchSupplierRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsCProvider)
QE_DEFINE_RECORD(CoreRecords, clsCScore)
QE_DEFINE_RECORD(CoreRecords, clsCBuyer)
QE_DEFINE_RECORD(CoreRecords, clsCItemPrice)

} // namespace core
