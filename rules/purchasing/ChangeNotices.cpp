/*
 * Adds a change notice header along with its counter update, and reports a 0 as an existing notice
 * number.
 */
#include "ChangeNotices.h"

namespace purchrules {

qint16 clsBusCChangeh::AddRecord(core::clsCChangeh &Entity)
{
    // The case is matched against what addCounted answers, not against the store's answer
    // directly.
    return mappedCall(
        [&] {
            return addCounted([&] { return data().AddRecord(Entity); },
                              [&] { data().UpdateAddSitemNo(); }, 1, 2);
        },
        {{0, 0, {QStringLiteral("添加记录失败,已经存在相同的变更单号，请重新输入！")}}});
}

} // namespace purchrules
