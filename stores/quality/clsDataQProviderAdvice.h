#pragma once

#include "AdviceStore.h"

namespace qualitystore {

// The supplier problem notices t_qprovideradvice; CustNo carries the supplier.
class clsDataQProviderAdvice : public AdviceStore {
public:
    clsDataQProviderAdvice();
};

} // namespace qualitystore
