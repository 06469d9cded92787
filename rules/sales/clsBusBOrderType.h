#pragma once

#include "rules/frame/BusinessClass.h"
#include "stores/sales/clsDataBOrderType.h"

namespace salesrules {

using namespace qe::rules;

// The order types.
class clsBusBOrderType : public BusinessClass<salesstore::clsDataBOrderType> {
public:
    clsBusBOrderType() : BusinessClass("SalesStore.clsDataBOrderType") {}

    // 0 whatever was read: the callers count the list.
    qint16 QueryAll(QList<core::clsBOrderType> &objColl) { return zero(data().QueryAll(objColl)); }
    // 1 added, 2 the name exists; empty after an error.
    QVariant AddRecord(core::clsBOrderType &Entity)
    {
        return mappedOrEmpty(
            [&] { return data().AddRecord(Entity); }, {{1, 1}, {2, 2}},
            {QStringLiteral("失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical});
    }
    // 0 whatever happened.
    qint16 DeleteRecord(core::clsBOrderType &Entity) { return data().DeleteRecord(Entity); }
    // Renames the type PrdNo: 1 done (also when no type had that name), 3 error.
    qint16 UpdateRecord(core::clsBOrderType &Entity, const QString &PrdNo)
    {
        return data().UpdateRecord(Entity, PrdNo);
    }
};

} // namespace salesrules
