#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// Inner/outer barcode pairing: headers, the serials scanned and the defects found on them.

// The pairing headers t_Bclw.
class clsDataBclw : public CaptureHeaderStore<suite::clsBclw> {
public:
    clsDataBclw();
};

// The serials scanned in a pairing t_Bclw1.
class clsDataBclw1 : public CaptureLineStore<suite::clsBclw1> {
public:
    clsDataBclw1();
};

// The defects of a pairing t_Bclw2.
class clsDataBclw2 : public DefectLineStore<suite::clsBclw2> {
public:
    clsDataBclw2();
};

} // namespace suitestore
