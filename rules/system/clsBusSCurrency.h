/*
 * Passes currency lookups and changes to the store, and reduces some of the store's codes to the
 * few that callers read. Records and lists are taken by reference, so the store can fill them
 * while the return value tells the outcome.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSCurrency.h"

namespace sysrules {

using namespace qe::rules;

// The currencies and their exchange rates.
class clsBusSCurrency : public BusinessClass<sysstore::clsDataSCurrency> {
public:
    clsBusSCurrency() : BusinessClass("SysStore.clsDataSCurrency") {}

    qint16 QueryALL(QList<core::clsSCurrency> &colSCurrency) { return data().QueryAll(colSCurrency); }
    qint16 QueryByID(core::clsSCurrency &Entity) { return data().QueryByID(Entity); }
    qint16 QueryIDByCurrencyName(core::clsSCurrency &Entity)
    {
        return data().QueryIDByCurrencyName(Entity);
    }
    qint16 GetCurrencyRateAndName(core::clsSCurrency &Entity)
    {
        return data().GetCurrencyRateAndName(Entity);
    }
    // No code comes back, so the caller has only Entity to read the result from.
    void QueryCurrencyWetherNational(core::clsSCurrency &Entity)
    {
        data().QueryCurrencyWetherNational(Entity);
    }
    // 1 the national currency found, 2 error, 0 none.
    qint16 QueryRate(QList<core::clsSCurrency> &objColl)
    {
        // The last argument covers the codes outside the list: a store answer of 3 reaches the
        // caller as 0.
        return mapped(data().QueryRate(objColl), {{1, 1}, {2, 2}}, 0);
    }
    // 1 added, 2 the identifier exists; empty after an error.
    QVariant AddRecord(core::clsSCurrency &Entity)
    {
        // The box belongs to the codes outside the list: 0 shows it and gives an empty variant,
        // while 2 comes back as 2 without it.
        return mappedOrEmpty(
            [&] { return data().AddRecord(Entity); }, {{1, 1}, {2, 2}},
            {QStringLiteral("增加失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical});
    }
    qint16 UpdateRecord(core::clsSCurrency &Entity, QString &PreId)
    {
        return zero(data().UpdateRecord(Entity, PreId));
    }
    // Sets every currency's rate to 1; empty.
    QVariant UpdateRate(qint16 &Count) { return empty(data().UpdateRate(Count)); }
    void UpdateRate1(core::clsSCurrency &Entity) { data().UpdateRate1(Entity); }
};

} // namespace sysrules
