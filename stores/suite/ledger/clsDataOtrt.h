#pragma once

#include "JournalHeaderStore.h"

namespace suitestore {

// The headers of posting templates (t_Otrt), chosen by their code in F_TransType.
class clsDataOtrt : public JournalHeaderStore<suite::clsOtrt> {
public:
    clsDataOtrt();
};

} // namespace suitestore
