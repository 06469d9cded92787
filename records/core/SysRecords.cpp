#include "SysRecords.h"

namespace core {

QE_DEFINE_RECORD(CoreRecords, clsSUser)
QE_DEFINE_RECORD(CoreRecords, clsSRight)
QE_DEFINE_RECORD(CoreRecords, clsSModule)
QE_DEFINE_RECORD(CoreRecords, clsSSpecModule)
QE_DEFINE_RECORD(CoreRecords, clsSSpecRight)
QE_DEFINE_RECORD(CoreRecords, clsSLog)
QE_DEFINE_RECORD(CoreRecords, clsSItemNo)
QE_DEFINE_RECORD(CoreRecords, clsSCompany)
QE_DEFINE_RECORD(CoreRecords, clsSDepartment)
QE_DEFINE_RECORD(CoreRecords, clsSCurrency)
QE_DEFINE_RECORD(CoreRecords, clsSUnit)
QE_DEFINE_RECORD(CoreRecords, clsSPackage)
QE_DEFINE_RECORD(CoreRecords, clsSSendMode)
QE_DEFINE_RECORD(CoreRecords, clsSCountry)
QE_DEFINE_RECORD(CoreRecords, clsSProvince)
QE_DEFINE_RECORD(CoreRecords, clsSCity)

} // namespace core
