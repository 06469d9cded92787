#pragma once

#include "JournalHeaderStore.h"

namespace suitestore {

// The headers of journal entries (t_Ojdt): every column written by an add and an update.
class clsDataOjdt : public JournalHeaderStore<suite::clsOjdt> {
public:
    clsDataOjdt();
    // The 24 newest months, as QueryLasted12month.
    QVariant QueryLasted24month(QList<suite::clsOjdt> &objcollMonth);
};

} // namespace suitestore
