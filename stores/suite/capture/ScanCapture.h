#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// Incoming inspection of purchased screens and scanning of outside barcodes: headers, the
// serials scanned and the defects recorded on them.

// The incoming-inspection headers t_Bcys.
class clsDataBcys : public CaptureHeaderStore<suite::clsbcys> {
public:
    clsDataBcys();
};

// The serials scanned in an incoming inspection t_bcys1.
class clsDatabcys1 : public CaptureLineStore<suite::clsbcys1> {
public:
    clsDatabcys1();
};

// The defects of an incoming inspection t_bcys2.
class clsDataBcys2 : public DefectLineStore<suite::clsbcys2> {
public:
    clsDataBcys2();
};

// The outside-barcode scan headers T_Bcwl.
class clsDataBcwl : public CaptureHeaderStore<suite::clsBcwl> {
public:
    clsDataBcwl();
};

// The outside barcodes scanned t_bcwl1.
class clsDataBcwl1 : public CaptureLineStore<suite::clsBcwl1> {
public:
    clsDataBcwl1();
};

// The defects of an outside-barcode scan t_bcwl2.
class clsDataBcwl2 : public DefectLineStore<suite::clsBcwl2> {
public:
    clsDataBcwl2();
};

} // namespace suitestore
