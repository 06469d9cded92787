#include "SalesRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsBOrderh)
QE_DEFINE_RECORD(CoreRecords, clsBOrderi)
QE_DEFINE_RECORD(CoreRecords, clsBOrderType)
QE_DEFINE_RECORD(CoreRecords, clsBOrdChange)
QE_DEFINE_RECORD(CoreRecords, clsBPriceh)
QE_DEFINE_RECORD(CoreRecords, clsBPricei)
QE_DEFINE_RECORD(CoreRecords, clsBPrice_Attach)
QE_DEFINE_RECORD(CoreRecords, clsBCosth)
QE_DEFINE_RECORD(CoreRecords, clsBCosti)
QE_DEFINE_RECORD(CoreRecords, clsBCosts)
QE_DEFINE_RECORD(CoreRecords, clsBWageSort)
QE_DEFINE_RECORD(CoreRecords, clsBCustom)
QE_DEFINE_RECORD(CoreRecords, clsBSaler)
QE_DEFINE_RECORD(CoreRecords, clsBCStudy)
QE_DEFINE_RECORD(CoreRecords, clsBSample)
QE_DEFINE_RECORD(CoreRecords, clsBOutMakeh)
QE_DEFINE_RECORD(CoreRecords, clsBOutMakei)

} // namespace core
