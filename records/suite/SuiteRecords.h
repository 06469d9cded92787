#pragma once

#include "SuiteCaptureRecords.h"
#include "SuiteCodeRecords.h"
#include "SuiteCostRecords.h"
#include "SuiteInventoryRecords.h"
#include "SuiteInvoiceRecords.h"
#include "SuiteJournalRecords.h"
#include "SuiteLabelRecords.h"
#include "SuitePriceRecords.h"
#include "SuiteRoutingRecords.h"
#include "SuiteSerialRecords.h"

namespace suite {

// Registers every record class of the library under "SuiteRecords.<class>".
void registerSuiteRecords();

} // namespace suite
