#pragma once

#include "JournalLineStore.h"

namespace suitestore {

// The journal-entry lines (t_Jdt1), which move their accounts' balances.
class clsDataJdt1 : public JournalLineStore<suite::clsJdt1> {
public:
    clsDataJdt1();
    // Appends the lines of document TransId in line order: 1 some, 0 none, 2 error.
    qint16 QueryJdt1(double TransId, QList<suite::clsJdt1> &collJdt1);
};

} // namespace suitestore
