#include "SuiteCaptureRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsbcys)
QE_DEFINE_RECORD(SuiteRecords, clsBcwl)
QE_DEFINE_RECORD(SuiteRecords, clsBclw)
QE_DEFINE_RECORD(SuiteRecords, clsBcMo)
QE_DEFINE_RECORD(SuiteRecords, clsBcQc)
QE_DEFINE_RECORD(SuiteRecords, clsBcMr)
QE_DEFINE_RECORD(SuiteRecords, clsBcQcU)
QE_DEFINE_RECORD(SuiteRecords, clsBcMoBK)
QE_DEFINE_RECORD(SuiteRecords, clsBcOqc)
QE_DEFINE_RECORD(SuiteRecords, clsbcys1)
QE_DEFINE_RECORD(SuiteRecords, clsBcwl1)
QE_DEFINE_RECORD(SuiteRecords, clsBclw1)
QE_DEFINE_RECORD(SuiteRecords, clsBcMo1)
QE_DEFINE_RECORD(SuiteRecords, clsBcMo2)
QE_DEFINE_RECORD(SuiteRecords, clsBcQc1)
QE_DEFINE_RECORD(SuiteRecords, clsBcOitm)
QE_DEFINE_RECORD(SuiteRecords, clsBcitm1)
QE_DEFINE_RECORD(SuiteRecords, clsBcMr1)
QE_DEFINE_RECORD(SuiteRecords, clsBcQcU1)
QE_DEFINE_RECORD(SuiteRecords, clsBcOqc1)
QE_DEFINE_RECORD(SuiteRecords, clsbcys2)
QE_DEFINE_RECORD(SuiteRecords, clsBcwl2)
QE_DEFINE_RECORD(SuiteRecords, clsBclw2)
QE_DEFINE_RECORD(SuiteRecords, clsBcQc2)
QE_DEFINE_RECORD(SuiteRecords, clsBcMr2)
QE_DEFINE_RECORD(SuiteRecords, clsBcQcU2)
QE_DEFINE_RECORD(SuiteRecords, clsBcOqc2)
QE_DEFINE_RECORD(SuiteRecords, clsBcMr3)

} // namespace suite
