#include "SuiteJournalRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsOjdt)
QE_DEFINE_RECORD(SuiteRecords, clsJdt1)
QE_DEFINE_RECORD(SuiteRecords, clsObtd)
QE_DEFINE_RECORD(SuiteRecords, clsbtd1)
QE_DEFINE_RECORD(SuiteRecords, clsOtrt)
QE_DEFINE_RECORD(SuiteRecords, clsTrt1)
QE_DEFINE_RECORD(SuiteRecords, clsOjwo)
QE_DEFINE_RECORD(SuiteRecords, clsJwo1)

} // namespace suite
