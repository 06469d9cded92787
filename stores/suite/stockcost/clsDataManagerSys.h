#pragma once

#include "platform/db/Store.h"

namespace suitestore {

// The repairs of derived data: received, delivered and produced quantities, statuses and
// totals of the orders, the order requirement rows, and the on-hand stock, each recomputed
// from the documents they derive from. Every operation answers 1 when it ran, 0 after an error
// (shown with its own text); each runs in one transaction, so an error leaves nothing of it.
class clsDataManagerSys : public qe::db::Store {
public:
    qint16 RecoverCpuri();
    qint16 RecoveryOutMakei();
    qint16 RecoveryBorderi();
    qint16 RecoveryPorder();
    // The on-hand quantity of every item at every place that has a stock row.
    qint16 RecoveryStockQtyi();

private:
    qint16 runAll(const QList<qe::db::Statement> &statements);
};

} // namespace suitestore
