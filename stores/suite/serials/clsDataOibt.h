#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteSerialRecords.h"

namespace suitestore {

// The serial and batch stock t_oibt: one row per serial, item and warehouse. AddRecord
// answers 0 for a stored key; UpdateRecord keeps the key, line, batch number, internal
// serial, item name and type, and warehouse name.
class clsDataOibt : public KeyedTableStore<suite::clsOibt> {
public:
    clsDataOibt();
    // 1 found and copied, 0 none, 2 error. The row is read current and locked, as a movement
    // changes the stock from it: two documents moving one serial at once add up.
    qint16 QueryByID(suite::clsOibt &Entity) { return lockByKey(Entity); }
};

} // namespace suitestore
