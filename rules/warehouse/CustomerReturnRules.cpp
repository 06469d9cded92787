/*
 * Adds, changes and deletes customer return notes and adds their lines. Each of these methods runs
 * its store call inside mappedCall, which picks the message and the returned number from the
 * store's code. A number after the list replaces the codes not listed; without one they come back
 * as they are.
 */
#include "CustomerReturnRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;
using qe::rules::mappedCall;

clsBusWOutBackh::clsBusWOutBackh() : BusinessClass("StockStore.clsDataWOutBackh") {}
clsBusWOutBacki::clsBusWOutBacki() : BusinessClass("StockStore.clsDataWOutBacki") {}

qint16 clsBusWOutBackh::AddRecord(core::clsWOutBackh &Entity, QString &strTableName,
                                  qint16 &Istatus)
{
    return mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                      {{0, 0, plainBox("表头添加记录失败，请重新输入！")}}, 1);
}

// Success is the one listed code, so 0, 2 and 3 would each show the box and give 0.
qint16 clsBusWOutBackh::UpdateRecord(core::clsWOutBackh &Entity, QString &OutbkNo)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, OutbkNo); }, {{1, 1}}, 0,
                      {QStringLiteral("表头更新主表失败")});
}

qint16 clsBusWOutBackh::DeleteRecord(core::clsWOutBackh &Entity, qint16 DeleteStatus,
                                     QString strTableName)
{
    return mappedCall([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                      {{1, 1}, {2, 2}}, 0, {QStringLiteral("表头删除失败")});
}

// With no fallback, 1 passes through without a message, while 4 shows its box and still reaches
// the caller as 4.
qint16 clsBusWOutBacki::AddRecord(core::clsWOutBacki &Entity, QString CustNo, double OutbkNo)
{
    return mappedCall([&] { return data().AddRecord(Entity, CustNo, OutbkNo); },
                      {{0, 0, {QStringLiteral("添加子表失败")}},
                       {3, 3, {noOrderLine()}},
                       {4, 4, {QStringLiteral("退货数量大于出货数量")}}});
}

} // namespace stockrules
