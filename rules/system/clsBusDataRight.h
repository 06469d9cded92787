#pragma once

#include "UserGrantRules.h"
#include "stores/system/clsDataDataRight.h"

namespace sysrules {

// The data rights: the customers and suppliers a user is limited to.
class clsBusDataRight : public UserGrantRules<sysstore::clsDataDataRight> {
public:
    clsBusDataRight() : UserGrantRules("SysStore.clsDataDataRight") {}
};

} // namespace sysrules
