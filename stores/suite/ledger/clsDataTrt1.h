#pragma once

#include "JournalLineStore.h"

namespace suitestore {

// The posting-template lines (t_Trt1).
class clsDataTrt1 : public JournalLineStore<suite::clsTrt1> {
public:
    clsDataTrt1();
    // Appends the lines of document TransId in line order: 1 some, 0 none, 2 error.
    qint16 QueryTrt1(double TransId, QList<suite::clsTrt1> &collTrt1);
};

} // namespace suitestore
