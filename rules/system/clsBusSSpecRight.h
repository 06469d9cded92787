#pragma once

#include "records/core/SysRecords.h"

#include <memory>

namespace sysstore {
class clsDataSSpecRight;
}

namespace sysrules {

// The special rights T_SSpecRight, passed on to the data-access class.
class clsBusSSpecRight {
public:
    clsBusSSpecRight();
    ~clsBusSSpecRight();

    // Appends the user's rows; 1 rows appended, 0 none, 2 error after its message.
    qint16 QueryByUserID(QList<core::clsSSpecRight> &colSSpecRight, QString &strUserID);

private:
    sysstore::clsDataSSpecRight &store();
    std::unique_ptr<sysstore::clsDataSSpecRight> m_store;
};

} // namespace sysrules
