#include "QualityRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsQItemh)
QE_DEFINE_RECORD(CoreRecords, clsQItemi)
QE_DEFINE_RECORD(CoreRecords, clsQBadCode)
QE_DEFINE_RECORD(CoreRecords, clsQCheck)
QE_DEFINE_RECORD(CoreRecords, clsQTestMode)
QE_DEFINE_RECORD(CoreRecords, clsQCustAdvice)

} // namespace core
