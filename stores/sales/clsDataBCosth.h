#pragma once

#include "platform/db/Store.h"
#include "records/core/SalesRecords.h"

#include <QStringList>

namespace salesstore {

// The headers of product cost estimates T_BCosth. Estimates are numbered per estimate date,
// the date's highest number plus one; their part and wage lines have stores of their own.
class clsDataBCosth : public qe::db::Store {
public:
    // The latest estimate of the customer (blanks trimmed) for the item: 1 filled, 0 none
    // (Entity untouched), 2 error.
    qint16 GetBCostBySql(core::clsBCosth &Entity, const QString &CustNo, const QString &ItemNo);
    // The header only: 1 deleted, 2 no such estimate, 0 error.
    qint16 DeleteRecord(core::clsBCosth &Entity);
    // Rewrites every column: 1 done, 2 no such estimate, 0 error.
    qint16 UpdateRecord(core::clsBCosth &Entity);
    // 1 added, 2 the number exists (nothing written), 0 error.
    qint16 AddRecord(core::clsBCosth &Entity);
    // The highest number of the estimate date into maxEstNo: 1, 0 the date has none
    // (maxEstNo untouched), 2 error.
    qint16 QueryMaxEstNo(qe::OleDate mydate, double &maxEstNo);
    // 1 an estimate has the date, 0 none, 2 error.
    qint16 QueryDate(qe::OleDate mydate);
    // Fills all but EstNo: 1 found, 0 none, 2 error.
    qint16 QueryByEstNo(core::clsBCosth &Entity);
    // The item's estimate numbers the user's customer rights allow, highest first, from
    // element 1 on (element 0 is a placeholder): 1 some, 0 none, 2 error.
    qint16 QueryEstNoByItemNo(QList<double> &dblBCosthEstNo, const QString &strItemNo,
                              const QString &UserId);
    // The estimated items the user's customer rights allow, each once, from element 1 on:
    // 1 some, 0 none, 2 error.
    qint16 QueryItemNo(QStringList &strBCosthItemNo, const QString &UserId);
    // Appends every estimate: 1 some, 0 none, 2 error.
    qint16 QueryAll(QList<core::clsBCosth> &colBCosth);
};

} // namespace salesstore
