#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSSendMode.h"

namespace sysrules {

using namespace qe::rules;

// The delivery modes.
class clsBusSSendMode : public BusinessClass<sysstore::clsDataSSendMode> {
public:
    clsBusSSendMode() : BusinessClass("SysStore.clsDataSSendMode") {}

    QVariant QueryALL(QList<core::clsSSendMode> &colSendMode)
    {
        return data().QueryAll(colSendMode);
    }
    // 1 added, 2 the name exists; empty after an error.
    QVariant AddRecord(core::clsSSendMode &Entity)
    {
        return mappedOrEmpty(
            [&] { return data().AddRecord(Entity).value<qint16>(); }, {{1, 1}, {2, 2}},
            {QStringLiteral("失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical});
    }
    // The delivery-mode window reads 2 as done and 1 as refused.
    qint16 UpdateRecord(core::clsSSendMode &Entity, QString &PrdNo)
    {
        return mapped(data().UpdateRecord(Entity, PrdNo), {{1, 2}, {2, 1}, {3, 1}}, 0);
    }
    qint16 DeleteRecord(core::clsSSendMode &Entity) { return zero(data().DeleteRecord(Entity)); }
};

} // namespace sysrules
