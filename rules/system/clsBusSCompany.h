#pragma once

#include "records/core/SysRecords.h"

#include <memory>

namespace sysstore {
class clsDataSCompany;
}

namespace sysrules {

// The company profile T_SCompany, passed on to the data-access class.
class clsBusSCompany {
public:
    clsBusSCompany();
    ~clsBusSCompany();

    // Replaces objColl by the table's rows; an error shows its message and keeps the rows
    // read so far.
    void QueryALL(QList<core::clsSCompany> &objColl);

private:
    sysstore::clsDataSCompany &store();
    std::unique_ptr<sysstore::clsDataSCompany> m_store;
};

} // namespace sysrules
