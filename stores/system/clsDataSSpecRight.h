#pragma once

#include "UserGrantStore.h"

namespace sysstore {

// The special rights users hold (T_SSpecRight): report groups, message kinds, document
// categories, price lists, review stages and the navigator sections a user does not get.
class clsDataSSpecRight : public UserGrantStore {
public:
    clsDataSSpecRight() : UserGrantStore(QStringLiteral("T_SSpecRight")) {}
};

} // namespace sysstore
