#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// QC capture and repair-QC capture: headers, the serials scanned and the defects found on them.

// The QC capture headers T_BcQc.
class clsDataBcQc : public CaptureHeaderStore<suite::clsBcQc> {
public:
    clsDataBcQc();
};

// The serials scanned in a QC capture t_BcQc1.
class clsDataBcQc1 : public CaptureLineStore<suite::clsBcQc1> {
public:
    clsDataBcQc1();
};

// The defects of a QC capture t_BcQc2.
class clsDataBcQc2 : public DefectLineStore<suite::clsBcQc2> {
public:
    clsDataBcQc2();
};

// The repair-QC capture headers T_BcQcU.
class clsDataBcQcU : public CaptureHeaderStore<suite::clsBcQcU> {
public:
    clsDataBcQcU();
};

// The serials scanned in a repair-QC capture t_BcQcU1.
class clsDataBcQcU1 : public CaptureLineStore<suite::clsBcQcU1> {
public:
    clsDataBcQcU1();
};

// The defects of a repair-QC capture t_BcQcU2.
class clsDataBcQcU2 : public DefectLineStore<suite::clsBcQcU2> {
public:
    clsDataBcQcU2();
};

} // namespace suitestore
