#include "SuiteCodeRecords.h"

namespace suite {

QE_DEFINE_RECORD_WITH(SuiteRecords, clsSCountry, QE_SUITE_COLUMNS_clsSCountry)
QE_DEFINE_RECORD(SuiteRecords, clssprovince)
QE_DEFINE_RECORD_WITH(SuiteRecords, clsSCity, QE_SUITE_COLUMNS_clsSCity)
QE_DEFINE_RECORD(SuiteRecords, clsOexd)
QE_DEFINE_RECORD(SuiteRecords, clsOprj)
QE_DEFINE_RECORD(SuiteRecords, clsOvtg)
QE_DEFINE_RECORD(SuiteRecords, clsOost)
QE_DEFINE_RECORD(SuiteRecords, clsOprt)
QE_DEFINE_RECORD(SuiteRecords, clsOcmt)
QE_DEFINE_RECORD(SuiteRecords, clsOorl)
QE_DEFINE_RECORD(SuiteRecords, clsOcrg)
QE_DEFINE_RECORD(SuiteRecords, clsObpp)
QE_DEFINE_RECORD(SuiteRecords, clsOctg)
QE_DEFINE_RECORD(SuiteRecords, clsOdsc)
QE_DEFINE_RECORD(SuiteRecords, clsOcyc)

} // namespace suite
