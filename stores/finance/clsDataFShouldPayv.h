#pragma once

#include "ChargeLineStore.h"

namespace finstore {

// The charge and deduction lines of payables statements T_FShouldPayv; a freight line is
// named "I" or "B" followed by its stock-in or purchase-return note number.
class clsDataFShouldPayv : public ChargeLineStore<core::clsFShouldPayv> {
public:
    clsDataFShouldPayv();
    // The line entity.No of the statement entity.Accno: 1 deleted, 0 no such line, 2 error.
    qint16 DeleteRecord(core::clsFShouldPayv &entity);
};

} // namespace finstore
