#pragma once

#include "UserGrantStore.h"

namespace sysstore {

// The data rights (t_dataright): the customers (kind 'C') and suppliers (kind 'S') a user is
// limited to, by number. A user with no row of a kind sees every object of that kind.
class clsDataDataRight : public UserGrantStore {
public:
    clsDataDataRight() : UserGrantStore(QStringLiteral("t_dataright")) {}
};

} // namespace sysstore
