#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// The component serials of component lists t_Bcitm1, keyed by capture number, product line
// and component line. An add of a stored key answers 1 and writes nothing; an update
// rewrites every column. Lists come in component-line order.
class clsDataBcitm1 : public KeyedTableStore<suite::clsBcitm1> {
public:
    clsDataBcitm1();
    // The components of every product of the capture of objEntCys1: 1 appended, 0 none,
    // 2 error.
    qint16 QueryByBco(QList<suite::clsBcitm1> &CollBcitm1, const suite::clsBcitm1 &objEntCys1)
    {
        return listByKey(CollBcitm1, objEntCys1, 1);
    }
    // The components of the product (capture number and line) of objEntBcitm1.
    qint16 QueryByNo(QList<suite::clsBcitm1> &CollBcitm1, const suite::clsBcitm1 &objEntBcitm1)
    {
        return listByKey(CollBcitm1, objEntBcitm1, 2);
    }
    // One component by its full key: 1 found and copied, 0 none, 2 error.
    qint16 QueryByLineNum(suite::clsBcitm1 &Entity) { return readByKey(Entity); }
};

} // namespace suitestore
