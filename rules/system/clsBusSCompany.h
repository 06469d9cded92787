#pragma once

#include "records/core/SysRecords.h"
#include "rules/frame/BusinessClass.h"
#include "stores/system/clsDataSCompany.h"

namespace sysrules {

// The company profile T_SCompany.
class clsBusSCompany : public qe::rules::BusinessClass<sysstore::clsDataSCompany> {
public:
    clsBusSCompany() : BusinessClass("SysStore.clsDataSCompany") {}

    // The caller reads the list; the result is empty.
    QVariant QueryALL(QList<core::clsSCompany> &objColl) { return data().QueryAll(objColl); }
    // 1 and 2 with their messages; any other code shows "失败" and answers empty.
    QVariant AddRecord(core::clsSCompany &Entity);
    // 1 gives 2, 3 and 2 give 1, each with its message; any other code 0.
    qint16 UpdateRecord(core::clsSCompany &Entity)
    {
        return qe::rules::mappedCall([&] { return data().UpdateRecord(Entity); },
                                     {{1, 2, {QStringLiteral("成功修改！")}},
                                      {3, 1, {QStringLiteral("修改失败！")}},
                                      {2, 1, {QStringLiteral("修改不成功，已经有相同的ID成在！")}}},
                                     0);
    }
    qint16 DeleteRecord(core::clsSCompany &Entity)
    {
        return qe::rules::mappedCall(
            [&] { return data().DeleteRecord(Entity); },
            {{0, 0, {QStringLiteral("删除失败！")}}, {1, 1, {QStringLiteral("成功删除！")}}});
    }
};

} // namespace sysrules
