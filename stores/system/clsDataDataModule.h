#pragma once

#include "platform/db/Store.h"
#include "records/core/SysRecords.h"

namespace sysstore {

// The catalogue of what data rights can name: every customer ('C', from t_bcustom) and every
// supplier ('S', from t_cprovider), by number and full name. Writes nothing.
class clsDataDataModule : public qe::db::Store {
public:
    // Appends all customers, then all suppliers; 1 entries appended, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsSSpecModule> &colSSpecModule);
    // The full name of the customer or supplier the record names (kind in any case);
    // 1 found (RightName set), 0 none, 2 error.
    qint16 QueryByID(core::clsSSpecModule &Entity);
};

} // namespace sysstore
