#pragma once

#include "rules/frame/BusinessClass.h"

// The refusals several warehouse documents answer alike: the store's code 0 for a header or
// line that is taken on add or missing on update, said first.
namespace stockrules {

inline const qe::rules::Case headerAddRefused{0, 0, {QStringLiteral("主表新增失败！")}};
inline const qe::rules::Case headerUpdateRefused{0, 0, {QStringLiteral("主表更新失败！")}};
inline const qe::rules::Case lineAddRefused{0, 0, {QStringLiteral("子表添加失败")}};
inline const qe::rules::Case lineUpdateRefused{0, 0, {QStringLiteral("子表更新失败")}};

// A posted line whose order batch (or customer order and line) has no customer-order line to
// price it.
inline QString noOrderLine()
{
    return QStringLiteral("客户订单明细表中无该订单批号存在或该订单的币别或单价为空");
}

// Messages in a plain box: one OK button, no icon, the library's name as its title; a report
// of work done is not shown when its transaction is rolled back.
inline qe::rules::Say plainBox(const char *text, bool reportsDone = false)
{
    return {QString::fromUtf8(text), QStringLiteral("StockRules"), qe::ui::Icon::None,
            reportsDone};
}

} // namespace stockrules
