#pragma once

#include "rules/frame/BusinessClass.h"

namespace salesrules {

// The sales classes speak under the program's title, with the information icon unless a
// message says otherwise.
inline qe::rules::Say says(const QString &text, qe::ui::Icon icon = qe::ui::Icon::Information)
{
    return {text, qe::ui::appTitle(), icon};
}

} // namespace salesrules
