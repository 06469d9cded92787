/*
 * Adds a quotation header and advances the day counter through addCounted, then lets mappedCall
 * put the outcome into words.
 */
#include "Quotations.h"

namespace purchrules {

qint16 clsBusCPriceh::AddRecord(core::clsCPriceh &Entity)
{
    // The answer 2, number exists, matches neither case, so it returns as 2 without a message from
    // here.
    return mappedCall(
        [&] {
            return addCounted([&] { return data().AddRecord(Entity); },
                              [&] { data().UpdateAddSitemNo(); });
        },
        {{1, 1, done(QStringLiteral("添加成功"))},
         {0, 0, {QStringLiteral("添加记录失败,数据不符合规范，请重新输入！")}}});
}

} // namespace purchrules
