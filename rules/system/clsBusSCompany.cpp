/*
 * Adds a company profile through the store, shows a message for the outcome and hands the code
 * back as a variant.
 */
#include "clsBusSCompany.h"

namespace sysrules {

QVariant clsBusSCompany::AddRecord(core::clsSCompany &Entity)
{
    switch (data().AddRecord(Entity)) {
    case 1:
        qe::rules::Say{QStringLiteral("添加成功"), qe::ui::appTitle(), qe::ui::Icon::None, true}
            .show();
        return qe::rules::variant(1);
    case 2:
        qe::rules::Say{QStringLiteral("已经成在相同的ID，请重新输入！")}.show();
        return qe::rules::variant(2);
    // A store answer of 0, for example, ends here.
    default:
        qe::rules::Say{QStringLiteral("失败"), QStringLiteral("错误提示"), qe::ui::Icon::Critical}.show();
        return {};
    }
}

} // namespace sysrules
