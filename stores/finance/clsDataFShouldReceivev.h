#pragma once

#include "ChargeLineStore.h"

namespace finstore {

// The charge and deduction lines of receivables statements T_FShouldReceivev, which users
// edit; the shipping and return postings write the freight lines ("O" or "B" followed by the
// note number).
class clsDataFShouldReceivev : public ChargeLineStore<core::clsFShouldReceivev> {
public:
    clsDataFShouldReceivev()
        : ChargeLineStore(QStringLiteral("T_FShouldReceivev"), QStringLiteral("T_FShouldReceiveh"))
    {
    }
};

} // namespace finstore
