#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// Shipping-inspection capture: headers, the products inspected and the defects found on them.

// The shipping-inspection headers t_BcOqc.
class clsDataBcOqc : public CaptureHeaderStore<suite::clsBcOqc> {
public:
    clsDataBcOqc();
};

// The products inspected before shipment t_BcOqc1.
class clsDataBcOqc1 : public CaptureLineStore<suite::clsBcOqc1> {
public:
    clsDataBcOqc1();
};

// The defects of a shipping inspection t_BcOqc2.
class clsDataBcOqc2 : public DefectLineStore<suite::clsBcOqc2> {
public:
    clsDataBcOqc2();
};

} // namespace suitestore
