#include "SuiteInvoiceRecords.h"

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsOinv)
QE_DEFINE_RECORD(SuiteRecords, clsInv1)
QE_DEFINE_RECORD(SuiteRecords, clsOpch)
QE_DEFINE_RECORD(SuiteRecords, clsPch1)

} // namespace suite
