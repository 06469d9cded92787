#include "SuiteCostRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsOmrv)
QE_DEFINE_RECORD(SuiteRecords, clsMrv1)

} // namespace suite
