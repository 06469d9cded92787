#include "SuiteSerialRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsbcprint)
QE_DEFINE_RECORD(SuiteRecords, clsOibt)
QE_DEFINE_RECORD(SuiteRecords, clsIbt1)

} // namespace suite
