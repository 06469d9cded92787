#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// Repair capture: headers, the repaired serials, the defects found on them and the parts
// exchanged in them.

// The repair capture headers t_BcMr.
class clsDataBcMr : public CaptureHeaderStore<suite::clsBcMr> {
public:
    clsDataBcMr();
};

// The repaired serials t_BcMr1; a serial search on linked rows finds the repaired serials
// whose part replacements took the serial out or put it in.
class clsDataBcMr1 : public CaptureLineStore<suite::clsBcMr1> {
public:
    clsDataBcMr1();
};

// The defects of a repair capture t_BcMr2.
class clsDataBcMr2 : public DefectLineStore<suite::clsBcMr2> {
public:
    clsDataBcMr2();
};

// The part replacements t_BcMr3: one line per component position of a repaired serial, the
// part taken out and the part put in (F_NSysSerial 0 while none is).
class clsDataBcMr3 : public ComponentLineStore<suite::clsBcMr3> {
public:
    clsDataBcMr3();
};

} // namespace suitestore
