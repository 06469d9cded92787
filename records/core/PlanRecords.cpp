#include "PlanRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsPOrder)
QE_DEFINE_RECORD(CoreRecords, clsPOrderChk)
QE_DEFINE_RECORD(CoreRecords, clsPMrph)
QE_DEFINE_RECORD(CoreRecords, clsPMrpi)

} // namespace core
