/*
 * Runs operations that are bound to fail, one by one, and holds each to its result and a single
 * message.
 */
#include "ErrorCases.h"

#include "TestDatabase.h"

#include <gtest/gtest.h>

namespace qe::test {

void expectErrorCases(MessageRecorder &messages, const std::vector<ErrorCase> &cases)
{
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        if (c.missing)
            execute(QStringLiteral("rename table %1 to w_away").arg(QLatin1StringView(c.missing)));
        EXPECT_EQ(c.call(), c.result);
        // The name is restored before the assertions, because a failing ASSERT_EQ returns at once
        // and would leave the table away for later tests.
        if (c.missing)
            execute(QStringLiteral("rename table w_away to %1").arg(QLatin1StringView(c.missing)));
        ASSERT_EQ(messages.messages().size(), 1);
        const ui::Message &m = messages.messages().first();
        if (c.missing)
            EXPECT_TRUE(m.text.contains(QStringLiteral("doesn't exist"))) << m.text.toStdString();
        else
            EXPECT_EQ(m.text, QStringLiteral("你输入的内容超过了允许长度，请检查"));
        EXPECT_EQ(m.title, c.title);
        EXPECT_EQ(m.icon, c.icon);
    }
}

} // namespace qe::test
