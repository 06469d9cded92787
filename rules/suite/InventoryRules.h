#pragma once

#include "DocumentRules.h"

#include "records/suite/SuiteRecords.h"
#include "stores/suite/inventory/InventoryHeaderStore.h"
#include "stores/suite/inventory/InventoryLineStore.h"
#include "stores/suite/stockcost/clsDataManagerSys.h"
#include "stores/suite/stockcost/clsDataMrv1.h"

// Goods receipts, goods issues, stock transfers and cost revaluations, the moving-average stock
// cost, and the repairs of derived data.
namespace suiterules {

class clsBusOign : public InventoryHeaderRules<suitestore::clsDataOign, suite::clsOign> {
public:
    clsBusOign();
};

class clsBusOige : public InventoryHeaderRules<suitestore::clsDataOige, suite::clsOige> {
public:
    clsBusOige();
};

class clsBusOwtr : public InventoryHeaderRules<suitestore::clsDataOwtr, suite::clsOwtr> {
public:
    clsBusOwtr();
};

class clsBusOmrv : public InventoryHeaderRules<suitestore::clsDataOmrv, suite::clsOmrv> {
public:
    clsBusOmrv();
};

class clsBusIgn1 : public ListedLineRules<suitestore::clsDataIgn1, suite::clsIgn1> {
public:
    clsBusIgn1();
    qint16 Queryign1(double DocNo, QList<suite::clsIgn1> &collign1)
    {
        return data().Queryign1(DocNo, collign1);
    }
};

class clsBusIge1 : public ListedLineRules<suitestore::clsDataIge1, suite::clsIge1> {
public:
    clsBusIge1();
    qint16 QueryIge1(double DocNo, QList<suite::clsIge1> &collIge1)
    {
        return data().Queryige1(DocNo, collIge1);
    }
};

class clsBusWtr1 : public ListedLineRules<suitestore::clsDataWtr1, suite::clsWtr1> {
public:
    clsBusWtr1();
    qint16 QueryWtr1(double DocNo, QList<suite::clsWtr1> &collWtr1)
    {
        return data().Querywtr1(DocNo, collWtr1);
    }
};

// Revaluation lines and the stock cost of an item at a place.
class clsBusMrv1 : public LineRules<suitestore::clsDataMrv1, suite::clsMrv1> {
public:
    clsBusMrv1();
    // 1 found, 0 no stock row (record unchanged), 2 error.
    qint16 GetStockPrice(suite::clsMrv1 &Entity) { return data().GetStockPrice(Entity); }
    // 1 done, 0 another currency (the store says so), 2 error.
    qint16 SetStockPrice(suite::clsMrv1 &Entity) { return data().SetStockPrice(Entity); }
    qint16 QueryMrv1(double DocNo, QList<suite::clsMrv1> &collMrv1)
    {
        return data().Querymrv1(DocNo, collMrv1);
    }
    // Writes the stock cost a movement used onto one line of its document. The windows name the
    // line instead of handing over a statement; an error reaches the caller.
    qint16 UpdateLineCost(suitestore::CostedLines lines, double docNo, const QVariant &lineNo,
                          double price, const QString &currency)
    {
        return data().UpdateLineCost(lines, docNo, lineNo, price, currency);
    }
    // Stamps each stored line of a warehouse document with the stock cost of its item at its
    // place: 1 done, 0 no base currency (told), 2 error.
    qint16 StampLineCost(suitestore::CostedLines lines, double docNo,
                         const QList<suitestore::StampedLine> &stamped,
                         suitestore::StampedCost cost = suitestore::StampedCost::AsStocked)
    {
        return data().StampLineCost(lines, docNo, stamped, cost);
    }
    QString BaseCurrency() { return data().BaseCurrency(); }
};

// The repairs: 1 when the whole repair ran, 0 after an error (told by the store).
class clsBusManagerSys : public qe::rules::BusinessClass<suitestore::clsDataManagerSys> {
public:
    clsBusManagerSys();
    qint16 RecoveryStockQtyi() { return data().RecoveryStockQtyi(); }
    qint16 RecoveryPorder() { return data().RecoveryPorder(); }
    qint16 RecoveryBorderi() { return data().RecoveryBorderi(); }
    qint16 RecoveryOutMakei() { return data().RecoveryOutMakei(); }
    qint16 RecoverCpuri() { return data().RecoverCpuri(); }
};

} // namespace suiterules
