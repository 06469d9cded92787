#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteLabelRecords.h"

namespace suitestore {

// The value lists of label template lines t_Bcplist, keyed by category, line name and code.
// An add of a stored entry answers 1 and writes nothing.
class clsDataBcplist : public KeyedTableStore<suite::clsBcplist> {
public:
    clsDataBcplist();
    // 1 found and copied, 0 none, 2 error.
    qint16 QueryByID(suite::clsBcplist &Entity) { return readByKey(Entity); }
};

} // namespace suitestore
