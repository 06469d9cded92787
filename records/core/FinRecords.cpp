/*
 * Holds the QE_DEFINE_RECORD line of each finance record that FinRecords.h declares.
 */
#include "FinRecords.h"

namespace core {

// The receivable and payable statements take four lines each, for the records ending in h, i, s
// and v; the settings and prepayments follow in customer and supplier pairs. A record renamed in
// the header must be renamed here too.
QE_DEFINE_RECORD(CoreRecords, clsFShouldReceiveh)
QE_DEFINE_RECORD(CoreRecords, clsFShouldReceivei)
QE_DEFINE_RECORD(CoreRecords, clsFShouldReceives)
QE_DEFINE_RECORD(CoreRecords, clsFShouldReceivev)
QE_DEFINE_RECORD(CoreRecords, clsFShouldPayh)
QE_DEFINE_RECORD(CoreRecords, clsFShouldPayi)
QE_DEFINE_RECORD(CoreRecords, clsFShouldPays)
QE_DEFINE_RECORD(CoreRecords, clsFShouldPayv)
QE_DEFINE_RECORD(CoreRecords, clsFCustSet)
QE_DEFINE_RECORD(CoreRecords, clsFSuppSet)
QE_DEFINE_RECORD(CoreRecords, clsFCustPreMoney)
QE_DEFINE_RECORD(CoreRecords, clsFSuppPreMoney)
QE_DEFINE_RECORD(CoreRecords, clsFCostYMSet)

} // namespace core
