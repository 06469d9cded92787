#pragma once

#include "SysRecords.h"
#include "EngRecords.h"
#include "PlanRecords.h"
#include "ProdRecords.h"
#include "PurchRecords.h"
#include "QualityRecords.h"
#include "SalesRecords.h"
#include "PurchSupplierRecords.h"
#include "FinRecords.h"
#include "StockRecords.h"

namespace core {

// Registers every record class of the library under "CoreRecords.<class>".
void registerCoreRecords();

} // namespace core
