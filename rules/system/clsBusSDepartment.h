/*
 * Stands between the department window and the department store. Lookups pass the store's code on
 * unchanged, while adding, changing and deleting translate it. Add and update use different
 * scales: 1 means added, but after an update 1 means refused.
 */
#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSDepartment.h"

namespace sysrules {

using namespace qe::rules;

// The departments.
class clsBusSDepartment : public BusinessClass<sysstore::clsDataSDepartment> {
public:
    clsBusSDepartment() : BusinessClass("SysStore.clsDataSDepartment") {}

    qint16 QueryALL(QList<core::clsSDepartment> &colSDepartment)
    {
        return data().QueryAll(colSDepartment);
    }
    qint16 QueryByName(core::clsSDepartment &Entity) { return data().QueryByName(Entity); }
    qint16 QueryByID(core::clsSDepartment &Entity) { return data().QueryByID(Entity); }
    // 1 added, 2 the code exists; empty after an error.
    QVariant AddRecord(core::clsSDepartment &Entity)
    {
        return mappedOrEmpty([&] { return data().AddRecord(Entity); }, {{1, 1}, {2, 2}});
    }
    // The department window reads 2 as done and 1 as refused.
    qint16 UpdateRecord(core::clsSDepartment &Entity, QString &PreId)
    {
        // A store code of 1 leaves as 2, while 2 and 3 both leave as 1. Passing the store's code
        // straight through would make a finished update look refused.
        return mapped(data().UpdateRecord(Entity, PreId), {{1, 2}, {2, 1}, {3, 1}}, 0);
    }
    // mappedCall picks the message from the store's code, before zero takes the number, so the
    // user learns the outcome from the box.
    qint16 DeleteRecord(core::clsSDepartment &Entity)
    {
        return zero(mappedCall(
            [&] { return data().DeleteRecord(Entity); },
            {{0, 0, {QStringLiteral("删除失败！")}}, {1, 1, {QStringLiteral("成功删除！")}}}));
    }
};

} // namespace sysrules
