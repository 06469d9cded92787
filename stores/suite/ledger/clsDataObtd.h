#pragma once

#include "JournalHeaderStore.h"

namespace suitestore {

// The headers of journal vouchers waiting for posting (t_obtd); a posted one (F_Approver set) stays
// as posted.
class clsDataObtd : public JournalHeaderStore<suite::clsObtd> {
public:
    clsDataObtd();
};

} // namespace suitestore
