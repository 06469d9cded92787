#pragma once

#include "tests/support/MessageRecorder.h"

#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace qe::test {

// A message a business operation must show.
struct Shown {
    QString text;
    QString title = QStringLiteral("提示");
    ui::Icon icon = ui::Icon::Information;
};

// A message under "提示" with the information icon unless said otherwise.
inline Shown told(const QString &text, const QString &title = QStringLiteral("提示"),
                  ui::Icon icon = ui::Icon::Information)
{
    return {text, title, icon};
}

// One row of a business library's table: an operation on the rows a test arranged, the result
// it must give (none: an empty Variant) and the messages it must show, in their order.
struct ResultCase {
    const char *what;
    std::function<QVariant()> call;
    std::optional<int> result;
    std::vector<Shown> shown = {};
};

// Runs the cases in their order, each checked on its own.
void expectCases(const std::vector<ResultCase> &cases, MessageRecorder &messages);

} // namespace qe::test
