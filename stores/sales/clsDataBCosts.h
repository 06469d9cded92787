#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

namespace salesstore {

// The wage lines of product cost estimates T_BCosts: one line per estimate and wage item.
class clsDataBCosts : public qe::db::Store {
public:
    // 1 deleted, 2 no such line, 0 error.
    qint16 DeleteRecord(core::clsBCosts &Entity);
    // 1 written, 2 no such line, 0 error.
    qint16 UpdateRecord(core::clsBCosts &Entity);
    // 1 added, 2 the line exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBCosts &Entity);
    // Fills the wage of the line of EstNo and WageItem: 1 found, 0 none, 2 error.
    qint16 QueryByEstNoWage(core::clsBCosts &Entity);
    // Appends the estimate's wage lines (a null wage item reads "0"): 1 some, 0 none, 2 error.
    qint16 QueryByEstNo(QList<core::clsBCosts> &colBCosts, double dblEstNo);
    // The estimate's wage lines as a delete of the estimate takes them inside its transaction:
    // read current and locked to its end, so lines another workstation is storing are waited
    // for and go too. Throws on an error.
    QList<core::clsBCosts> linesNow(double dblEstNo);
};

} // namespace salesstore
