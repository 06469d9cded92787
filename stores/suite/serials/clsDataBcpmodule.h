#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteLabelRecords.h"

namespace suitestore {

// The label template lines t_BcpModule, keyed by category and line name. An add of a stored
// line answers 1 and writes nothing; deleting a line leaves its value list to the caller.
class clsDataBcpmodule : public KeyedTableStore<suite::clsBcpModule> {
public:
    clsDataBcpmodule();
    // 1 found and copied, 0 none, 2 error.
    qint16 QueryByID(suite::clsBcpModule &Entity) { return readByKey(Entity); }
};

} // namespace suitestore
