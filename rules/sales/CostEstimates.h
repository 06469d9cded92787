/*
 * Fronts the cost-estimate stores with four thin classes, each reaching its own store class
 * through data(). Every method makes one store call with its arguments in the same order and hands
 * the result back unmapped and without a message of its own, so callers have to judge the answer
 * codes. The estimate number, a double, ties header, part lines and wage lines together, while the
 * wage items are queried by goods type. Nothing here groups the calls: a header and its lines are
 * written by separate ones.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/sales/clsDataBCosth.h"
#include "stores/sales/clsDataBCosti.h"
#include "stores/sales/clsDataBCosts.h"
#include "stores/sales/clsDataBWageSort.h"

// The product cost estimates: headers, part lines, wage lines, and the wage items of the goods
// types they start from.
namespace salesrules {

using namespace qe::rules;

class clsBusBCosth : public BusinessClass<salesstore::clsDataBCosth> {
public:
    // The text names the same store class as the template argument; the compiler does not compare
    // the two, so a rename has to change both.
    clsBusBCosth() : BusinessClass("SalesStore.clsDataBCosth") {}

    qint16 QueryByEstNo(core::clsBCosth &Entity) { return data().QueryByEstNo(Entity); }
    qint16 QueryDate(qe::OleDate mydate) { return data().QueryDate(mydate); }
    // The number comes back through maxEstNo; the qint16 is a separate answer about the query, to
    // be checked before the number is used.
    qint16 QueryMaxEstNo(qe::OleDate mydate, double &maxEstNo)
    {
        return data().QueryMaxEstNo(mydate, maxEstNo);
    }
    qint16 QueryItemNo(QStringList &strBCosthItemNo, const QString &UserId)
    {
        return data().QueryItemNo(strBCosthItemNo, UserId);
    }
    qint16 QueryEstNoByItemNo(QList<double> &dblBCosthEstNo, const QString &strItemNo,
                              const QString &UserId)
    {
        return data().QueryEstNoByItemNo(dblBCosthEstNo, strItemNo, UserId);
    }
    // The customer's latest estimate for the item.
    qint16 GetBCostBySql(core::clsBCosth &Entity, const QString &CustNo, const QString &ItemNo)
    {
        return data().GetBCostBySql(Entity, CustNo, ItemNo);
    }
    qint16 AddRecord(core::clsBCosth &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsBCosth &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsBCosth &Entity) { return data().DeleteRecord(Entity); }
    qint16 QueryAll(QList<core::clsBCosth> &colBCosth) { return data().QueryAll(colBCosth); }
};

class clsBusBCosti : public BusinessClass<salesstore::clsDataBCosti> {
public:
    clsBusBCosti() : BusinessClass("SalesStore.clsDataBCosti") {}

    qint16 QueryAll(QList<core::clsBCosti> &colBCosti, double dblEstNo)
    {
        return data().QueryAll(colBCosti, dblEstNo);
    }
    qint16 QueryByEstNo(core::clsBCosti &Entity) { return data().QueryByEstNo(Entity); }
    qint16 AddRecord(core::clsBCosti &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsBCosti &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsBCosti &Entity) { return data().DeleteRecord(Entity); }
    // Returns the list itself instead of an answer code, so an empty list carries no reason with
    // it.
    QList<core::clsBCosti> linesNow(double dblEstNo) { return data().linesNow(dblEstNo); }
};

class clsBusBCosts : public BusinessClass<salesstore::clsDataBCosts> {
public:
    clsBusBCosts() : BusinessClass("SalesStore.clsDataBCosts") {}

    // Fills a list, whereas the method of the same name in clsBusBCosti takes a single record;
    // that class lists an estimate's lines with QueryAll.
    qint16 QueryByEstNo(QList<core::clsBCosts> &colBCosts, double dblEstNo)
    {
        return data().QueryByEstNo(colBCosts, dblEstNo);
    }
    qint16 QueryByEstNoWage(core::clsBCosts &Entity) { return data().QueryByEstNoWage(Entity); }
    qint16 AddRecord(core::clsBCosts &Entity) { return data().AddRecord(Entity); }
    qint16 UpdateRecord(core::clsBCosts &Entity) { return data().UpdateRecord(Entity); }
    qint16 DeleteRecord(core::clsBCosts &Entity) { return data().DeleteRecord(Entity); }
    QList<core::clsBCosts> linesNow(double dblEstNo) { return data().linesNow(dblEstNo); }
};

class clsBusBWageSort : public BusinessClass<salesstore::clsDataBWageSort> {
public:
    clsBusBWageSort() : BusinessClass("SalesStore.clsDataBWageSort") {}

    qint16 QueryByGoodType(QList<core::clsBWageSort> &colBWageSort, const QString &strGoodType)
    {
        return data().QueryByGoodType(colBWageSort, strGoodType);
    }
    qint16 AddRecord(core::clsBWageSort &Entity) { return data().AddRecord(Entity); }
    qint16 DeleteRecord(core::clsBWageSort &Entity) { return data().DeleteRecord(Entity); }
};

} // namespace salesrules
