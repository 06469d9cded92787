#pragma once

#include "EngRecords.h"
#include "FinRecords.h"
#include "PlanRecords.h"
#include "ProdRecords.h"
#include "PurchRecords.h"
#include "PurchSupplierRecords.h"
#include "QualityRecords.h"
#include "SalesRecords.h"
#include "StockRecords.h"
#include "SysRecords.h"

namespace core {

// Registers every record class of the library under "CoreRecords.<class>".
void registerCoreRecords();

} // namespace core
