#include "SuiteCodeRecords.h"

namespace suite {

// The territory classes that share their names with the core library's expand from the suite's
// own column lists, as in the header.
#pragma push_macro("QE_COLUMNS_clsSCountry")
#undef QE_COLUMNS_clsSCountry
#define QE_COLUMNS_clsSCountry QE_SUITE_COLUMNS_clsSCountry
QE_DEFINE_RECORD(SuiteRecords, clsSCountry)
#pragma pop_macro("QE_COLUMNS_clsSCountry")

QE_DEFINE_RECORD(SuiteRecords, clssprovince)

#pragma push_macro("QE_COLUMNS_clsSCity")
#undef QE_COLUMNS_clsSCity
#define QE_COLUMNS_clsSCity QE_SUITE_COLUMNS_clsSCity
QE_DEFINE_RECORD(SuiteRecords, clsSCity)
#pragma pop_macro("QE_COLUMNS_clsSCity")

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
