#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The part lines of product cost estimates T_BCosti: one line per estimate and part.
class clsDataBCosti : public qe::db::Store {
public:
    // 1 deleted, 2 no such line, 0 error.
    qint16 DeleteRecord(core::clsBCosti &Entity);
    // 1 written, 2 no such line, 0 error.
    qint16 UpdateRecord(core::clsBCosti &Entity);
    // 1 added, 2 the line exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBCosti &Entity);
    // Appends the estimate's lines: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsBCosti> &colBCosti, double dblEstNo);
    // Fills the line of EstNo and ItemNo: 1 found, 0 none, 2 error.
    qint16 QueryByEstNo(core::clsBCosti &Entity);
    // The estimate's lines as a delete of the estimate takes them inside its transaction:
    // read current and locked to its end, so lines another workstation is storing are waited
    // for and go too. Throws on an error.
    QList<core::clsBCosti> linesNow(double dblEstNo);
};

} // namespace salesstore
