/*
 * Maps the shipping store's codes to those callers know and tells the user about refusals. Each
 * mapping lists its known codes, then a default for the rest, and in some methods a message that
 * goes with that default.
 */
#include "ShippingRules.h"

#include "WarehouseMessages.h"

namespace stockrules {

using qe::rules::mapped;
using qe::rules::mappedCall;
using qe::rules::Say;

clsBusWOuth::clsBusWOuth() : BusinessClass("StockStore.clsDataWOuth") {}
clsBusWOuti::clsBusWOuti() : BusinessClass("StockStore.clsDataWOuti") {}

// The default is 1, so a new refusal code in the store needs its own case: an unlisted 3 would
// read as added.
qint16 clsBusWOuth::AddRecord(core::clsWOuth &Entity, QString &strTableName, qint16 &Istatus)
{
    return mappedCall([&] { return data().AddRecord(Entity, strTableName, Istatus); },
                      {{2, 2, plainBox("添加记录失败,客户代号重复，请重新输入！")},
                       {0, 0, plainBox("添加记录失败,数据不符合规范，请重新输入！")}},
                      1);
}

// A store code of 2 is unlisted, so it gives the message and 0.
qint16 clsBusWOuth::UpdateRecord(core::clsWOuth &Entity, QString &OutNo)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, OutNo); }, {{1, 1}}, 0,
                      {QStringLiteral("更新主表失败")});
}

// Code 2 must stay listed, or a delete that also removed the counter row would be told as failed.
qint16 clsBusWOuth::DeleteRecord(core::clsWOuth &Entity, qint16 DeleteStatus,
                                 QString strTableName)
{
    return mappedCall([&] { return data().DeleteRecord(Entity, DeleteStatus, strTableName); },
                      {{1, 1}, {2, 2}}, 0, {QStringLiteral("删除失败")});
}

// Codes 3 and 4 are kept apart so that the caller can tell the refusals from each other. There is
// no default message: 2 returns silently, and an unlisted 5 becomes 0 silently.
qint16 clsBusWOuti::AddRecord(core::clsWOuti &Entity, QString CustNo, QVariant OutNo)
{
    return mappedCall([&] { return data().AddRecord(Entity, CustNo, OutNo); },
                      {{1, 1},
                       {2, 2},
                       {0, 0, {QStringLiteral("添加子表失败")}},
                       {3, 3, {noOrderLine()}},
                       {4, 4, {QStringLiteral("出货数量大于应出货数量！")}}},
                      0);
}

// An error, 2, passes without this message; 0 or 3 gives the message and 0.
qint16 clsBusWOuti::UpdateRecord(core::clsWOuti &Entity, QString CustNo, double OutNo)
{
    return mappedCall([&] { return data().UpdateRecord(Entity, CustNo, OutNo); }, {{1, 1}, {2, 2}},
                      0, {QStringLiteral("更新明细失败")});
}

// Unlike UpdateRecord, 2 is not listed here and becomes 0 with the message.
qint16 clsBusWOuti::DeleteRecord(bool ProdNoStatus, QString CustNo, double OutNo,
                                 core::clsWOuti &Entity)
{
    return mappedCall([&] { return data().DeleteRecord(ProdNoStatus, CustNo, OutNo, Entity); },
                      {{1, 1}}, 0, {QStringLiteral("删除明细失败")});
}

} // namespace stockrules
