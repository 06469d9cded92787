#include "StocktakingRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;
using qe::rules::mappedCall;

clsBusWChecki::clsBusWChecki() : BusinessClass("StockStore.clsDataWChecki") {}
clsBusWCheckh::clsBusWCheckh() : BusinessClass("StockStore.clsDataWCheckh") {}

qint16 clsBusWCheckh::AddRecord(core::clsWCheckh &Entity)
{
    return mappedCall(
        [&] {
            return qe::rules::addCounted([&] { return data().AddRecord(Entity); },
                                         [&] { data().UpdateAddSitemNo(); }, 1, 0);
        },
        {{2, 2, plainBox("添加记录失败,已经存在相同的盘点单号，请重新输入！")},
         {0, 0, plainBox("添加记录失败,数据不符合规范，请重新输入！")},
         {1, 1, plainBox("添加成功", true)}});
}

qint16 clsBusWCheckh::DeleteRecord(core::clsWCheckh &Entity)
{
    // Said inside the delete's transaction: not shown when the delete is rolled back.
    return mappedCall(
        [&] { return data().DeleteRecord(Entity); },
        {{1,
          1,
          {QStringLiteral("成功删除"), QStringLiteral("提示"), qe::ui::Icon::Information, true}}});
}

} // namespace stockrules
