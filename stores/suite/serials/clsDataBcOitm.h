#pragma once

#include "KeyedTableStore.h"
#include "records/suite/SuiteCaptureRecords.h"

namespace suitestore {

// The product serials of component lists T_BcOitm, keyed by capture number and line; an update
// rewrites every column.
class clsDataBcOitm : public KeyedTableStore<suite::clsBcOitm> {
public:
    clsDataBcOitm();
    // 1 added; 2 after an error. A product another workstation stored under the same capture
    // number and line meanwhile is the duplicate error, so that no component of this
    // workstation's scan goes under the other's product.
    qint16 AddRecord(suite::clsBcOitm &Entity) { return addRefusingTaken(Entity); }
    // The products of the capture of objEntCys1, in line order: 1 appended, 0 none, 2 error.
    qint16 QueryByBco(QList<suite::clsBcOitm> &CollBcOitm, const suite::clsBcOitm &objEntCys1)
    {
        return listByKey(CollBcOitm, objEntCys1, 1);
    }
    // The product of the record's capture number and line: 1 copied into Entity, 0 none,
    // 2 error.
    qint16 QueryByNo(suite::clsBcOitm &Entity) { return readByKey(Entity); }
    // The twelve newest capture months (YYYYMM in Bco), newest first. Always 0; an error is
    // told.
    qint16 QueryMonthDate(QList<suite::clsBcOitm> &objColl);
    // The distinct capture numbers (in Bco) whose digits begin with YF, with '%' and '_' as
    // wildcards. Always 0; an error is told.
    qint16 QueryAllRecordPre(QList<suite::clsBcOitm> &objColl, const QString &YF);
    // The server's date and time as ISO text (yyyy-MM-ddTHH:mm:ss); empty after an error.
    QString ServerDate();
};

} // namespace suitestore
