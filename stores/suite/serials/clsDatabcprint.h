#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteSerialRecords.h"

namespace suitestore {

// The serial master t_bcprint, keyed by system serial and line.
class clsDatabcprint : public KeyedTableStore<suite::clsbcprint> {
public:
    clsDatabcprint();
    // 1 added; 3 the key is taken (also when another workstation stored it meanwhile),
    // nothing written, no message; 2 error, told with the server's error number.
    qint16 AddRecord(suite::clsbcprint &Entity);
    // Rewrites all but the key, batch number, internal serial and item: 1 done, 0 no such
    // row, 2 error.
    qint16 UpdateRecord(suite::clsbcprint &Entity, const QString &PrevNo);
    // 1 found and copied, 0 none, 2 error.
    qint16 QueryByID(suite::clsbcprint &Entity) { return readByKey(Entity); }
};

} // namespace suitestore
