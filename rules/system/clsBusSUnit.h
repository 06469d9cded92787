/*
 * Passes unit queries and changes to the store and evens out part of the answers. Some calls
 * reduce the code to 1, 2 or 0, update and delete reduce it to 1 or 0, and others hand it on as it
 * is. What a number means therefore depends on the method called.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSUnit.h"

namespace sysrules {

using namespace qe::rules;

// The units of measure in their conversion groups.
class clsBusSUnit : public BusinessClass<sysstore::clsDataSUnit> {
public:
    clsBusSUnit() : BusinessClass("SysStore.clsDataSUnit") {}

    qint16 QueryALL(QList<core::clsSUnit> &objColl)
    {
        return mapped(data().QueryAll(objColl), {{1, 1}, {2, 2}}, 0);
    }
    qint16 QuerygRoup1(QList<core::clsSUnit> &objColl, QString GroupText)
    {
        return mapped(data().QuerygRoup1(objColl, GroupText), {{1, 1}, {2, 2}}, 0);
    }
    // Unlike QuerygRoup1, this hands on the store's variant unmapped, so a 3 would not become 0.
    QVariant QuerygRoup(QList<core::clsSUnit> &objGroup) { return data().QuerygRoup(objGroup); }
    // The data tier's "none" (3) reaches the caller as 0.
    qint16 QueryStartName(QList<core::clsSUnit> &objStartName)
    {
        return mapped(data().QueryStartName(objStartName), {{1, 1}, {2, 2}}, 0);
    }
    qint16 QueryName(QList<core::clsSUnit> &colSUnit) { return data().QueryName(colSUnit); }
    qint16 AddRecord(core::clsSUnit &Entity)
    {
        return mapped(data().AddRecord(Entity), {{1, 1}, {2, 2}}, 0);
    }
    qint16 UpdateRecord(core::clsSUnit &Entity, QString &PreId)
    {
        // oneIfOne keeps only whether the update was done: 1 gives 1, while 2 and 3 both give 0.
        return oneIfOne(data().UpdateRecord(Entity, PreId));
    }
    qint16 DeleteRecord(core::clsSUnit &Entity) { return oneIfOne(data().DeleteRecord(Entity)); }
    QVariant UpdateRate(QString &PrdID) { return data().UpdateRate(PrdID); }
    void UpdateRate1(core::clsSUnit &Entity) { data().UpdateRate1(Entity); }
};

} // namespace sysrules
