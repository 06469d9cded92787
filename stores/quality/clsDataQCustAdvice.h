#pragma once

#include "AdviceStore.h"

namespace qualitystore {

// The customer complaints t_qcustadvice.
class clsDataQCustAdvice : public AdviceStore {
public:
    clsDataQCustAdvice();
};

} // namespace qualitystore
