#include "SuiteInventoryRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsOign)
QE_DEFINE_RECORD(SuiteRecords, clsOige)
QE_DEFINE_RECORD(SuiteRecords, clsOwtr)
QE_DEFINE_RECORD(SuiteRecords, clsIgn1)
QE_DEFINE_RECORD(SuiteRecords, clsIge1)
QE_DEFINE_RECORD(SuiteRecords, clsWtr1)

} // namespace suite
