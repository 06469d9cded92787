#pragma once

#include "UserGrantRules.h"
#include "stores/system/clsDataSSpecRight.h"

namespace sysrules {

// The special rights T_SSpecRight: report groups, section blocks and the like.
class clsBusSSpecRight : public UserGrantRules<sysstore::clsDataSSpecRight> {
public:
    clsBusSSpecRight() : UserGrantRules("SysStore.clsDataSSpecRight") {}
};

} // namespace sysrules
