#pragma once

#include "records/suite/SuiteCaptureRecords.h"
#include "stores/suite/capture/CaptureStore.h"

namespace suitestore {

// The component serials of component lists t_Bcitm1, keyed by capture number, product line
// and component line; a serial search on linked rows finds the components of the products
// (T_BcOitm) that carry it. Lists come in component-line order.
class clsDataBcitm1 : public ComponentLineStore<suite::clsBcitm1> {
public:
    clsDataBcitm1();
};

} // namespace suitestore
