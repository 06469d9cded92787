#pragma once

#include "platform/ui/MessageBox.h"
#include "tests/support/MessageRecorder.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace qe::test {

// One business operation of a table of cases: its call, the result it hands back (none for an
// empty result) and every message shown on the way, the data tier's and the business class's,
// in their order.
struct RuleStep {
    const char *what;
    std::function<QVariant()> call;
    std::optional<int> result;
    QList<ui::Message> said = {};
};

// A message the business tier shows under "提示" with the information icon, the default.
inline ui::Message told(const QString &text, const QString &title = QStringLiteral("提示"),
                        ui::Icon icon = ui::Icon::Information)
{
    return {text, title, icon};
}

// Runs the steps in their order (later steps may build on what earlier ones wrote).
inline void runSteps(const std::vector<RuleStep> &steps, MessageRecorder &messages)
{
    for (const RuleStep &step : steps) {
        messages.clear();
        const QVariant result = step.call();
        if (step.result) {
            EXPECT_TRUE(result.isValid()) << step.what;
            EXPECT_EQ(result.toInt(), *step.result) << step.what;
        } else {
            EXPECT_FALSE(result.isValid()) << step.what << ": the result is empty";
        }
        ASSERT_EQ(messages.messages().size(), step.said.size()) << step.what;
        for (qsizetype i = 0; i < step.said.size(); ++i) {
            EXPECT_EQ(messages.messages()[i].text, step.said[i].text) << step.what;
            EXPECT_EQ(messages.messages()[i].title, step.said[i].title) << step.what;
            EXPECT_EQ(messages.messages()[i].icon, step.said[i].icon) << step.what;
        }
    }
}

} // namespace qe::test
