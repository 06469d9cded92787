#include "SuitePriceRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsOpln)
QE_DEFINE_RECORD(SuiteRecords, clsItm1)
QE_DEFINE_RECORD(SuiteRecords, clsOspp)
QE_DEFINE_RECORD(SuiteRecords, clsOscn)

} // namespace suite
