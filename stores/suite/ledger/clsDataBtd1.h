#pragma once

#include "JournalLineStore.h"

namespace suitestore {

// The journal-voucher lines (t_Btd1).
class clsDataBtd1 : public JournalLineStore<suite::clsbtd1> {
public:
    clsDataBtd1();
    // Appends the lines of document TransId in line order: 1 some, 0 none, 2 error.
    qint16 QueryBtd1(double TransId, QList<suite::clsbtd1> &collBtd1);
};

} // namespace suitestore
