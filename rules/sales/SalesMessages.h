#pragma once

#include "rules/frame/BusinessClass.h"

namespace salesrules {

// The sales classes speak under the program's title, with the information icon unless a
// message says otherwise.
inline qe::rules::Say says(const QString &text, qe::ui::Icon icon = qe::ui::Icon::Information)
{
    return {text, qe::ui::appTitle(), icon};
}

// A report of work done, said as says() says it; not shown when the transaction it was said in
// is rolled back, since nothing it reports then stands.
inline qe::rules::Say saysDone(const QString &text)
{
    return {text, qe::ui::appTitle(), qe::ui::Icon::Information, true};
}

} // namespace salesrules
