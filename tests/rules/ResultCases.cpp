/*
 * Runs a table of operations in order against one shared recorder, checking each result and the
 * boxes it raised.
 */
#include "ResultCases.h"

#include <gtest/gtest.h>

namespace qe::test {

void expectCases(const std::vector<ResultCase> &cases, MessageRecorder &messages)
{
    for (const ResultCase &c : cases) {
        messages.clear();
        const QVariant result = c.call();
        if (c.result) {
            EXPECT_TRUE(result.isValid()) << c.what;
            EXPECT_EQ(result.toInt(), *c.result) << c.what;
        } else {
            EXPECT_FALSE(result.isValid()) << c.what << ": " << result.toString().toStdString();
        }
        const QList<ui::Message> &seen = messages.messages();
        EXPECT_EQ(seen.size(), qsizetype(c.shown.size())) << c.what << ": "
                                                          << messages.texts().join(u" | ").toStdString();
        // A wrong message count does not stop the case, so the shorter length bounds the loop.
        // With two boxes seen and three expected, two pairs are compared and neither list is read
        // past its end.
        for (qsizetype i = 0; i < std::min(seen.size(), qsizetype(c.shown.size())); ++i) {
            EXPECT_EQ(seen[i].text, c.shown[i].text) << c.what;
            EXPECT_EQ(seen[i].title, c.shown[i].title) << c.what << ": " << seen[i].text.toStdString();
            EXPECT_EQ(seen[i].icon, c.shown[i].icon) << c.what << ": " << seen[i].text.toStdString();
        }
    }
}

} // namespace qe::test
