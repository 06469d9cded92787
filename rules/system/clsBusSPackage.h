#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSPackage.h"

namespace sysrules {

using namespace qe::rules;

// The packing modes.
class clsBusSPackage : public BusinessClass<sysstore::clsDataSPackage> {
public:
    clsBusSPackage() : BusinessClass("SysStore.clsDataSPackage") {}

    qint16 QueryALL(QList<core::clsSPackage> &colEItem) { return zero(data().QueryAll(colEItem)); }
    // 1 added, 2 the name exists; empty after an error.
    QVariant AddRecord(core::clsSPackage &Entity)
    {
        return mappedOrEmpty(
            [&] { return data().AddRecord(Entity); }, {{1, 1}, {2, 2}},
            {QStringLiteral("增加失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical});
    }
    // The packing window reads 2 as done and 1 as refused.
    qint16 UpdateRecord(core::clsSPackage &Entity, QString &PrdNo)
    {
        return mapped(data().UpdateRecord(Entity, PrdNo), {{1, 2}, {2, 1}, {3, 1}}, 0);
    }
    qint16 DeleteRecord(core::clsSPackage &Entity) { return zero(data().DeleteRecord(Entity)); }
};

} // namespace sysrules
