#pragma once

#include "CaptureStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// Production capture: the headers (kept in t_BcMo, and in t_BcMoBK, which the component-list
// window also numbers its documents in), the product serials scanned and the component
// serials scanned under each product serial.

// The production capture headers t_BcMo. A serial search lists, by creation time, the production
// documents and the QC documents that scanned the serial.
class clsDataBcMo : public CaptureHeaderStore<suite::clsBcMo> {
public:
    clsDataBcMo();
};

// The second copy of the production capture headers t_BcMoBK, beside the component-list
// documents. A delete removes the header only: its lines belong to the header in t_BcMo.
class clsDataBcMoBK : public CaptureHeaderStore<suite::clsBcMoBK> {
public:
    clsDataBcMoBK();
};

// The product serials scanned in a production capture t_BcMo1.
class clsDataBcMo1 : public CaptureLineStore<suite::clsBcMo1> {
public:
    clsDataBcMo1();
};

// The component serials scanned under a product serial t_BcMo2; a serial search on linked
// rows finds the components of the product serials that carry it.
class clsDataBcMo2 : public ComponentLineStore<suite::clsBcMo2> {
public:
    clsDataBcMo2();
};

} // namespace suitestore
