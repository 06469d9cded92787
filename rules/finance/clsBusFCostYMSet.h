/*
 * Passes reads and writes of the cost accounting start month straight to one store, which is made
 * on first use, and returns its codes unmapped.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/finance/clsDataFCostYMSet.h"

namespace finrules {

using namespace qe::rules;

// The month cost accounting starts from; every answer is the data-access class's own.
class clsBusFCostYMSet : public BusinessClass<finstore::clsDataFCostYMSet> {
public:
    clsBusFCostYMSet() : BusinessClass("FinStore.clsDataFCostYMSet") {}

    qint16 QueryAll(QList<core::clsFCostYMSet> &colFCostYMSet)
    {
        return data().QueryAll(colFCostYMSet);
    }
    qint16 AddRecord(core::clsFCostYMSet &entity) { return data().AddRecord(entity); }
    // Both records go down in one call, the new one first; they have the same type, so swapped
    // arguments would still compile.
    qint16 UpdateRecord(core::clsFCostYMSet &objEntFCostYMSet,
                        core::clsFCostYMSet &objEntOldFCostYMSet)
    {
        return data().UpdateRecord(objEntFCostYMSet, objEntOldFCostYMSet);
    }
    qint16 DeleteRecord(core::clsFCostYMSet &entity) { return data().DeleteRecord(entity); }
};

} // namespace finrules
