/*
 * Checks how a double becomes text: one test compares a table of values with exact strings and
 * parses some back, the other appends to existing text and writes an infinity.
 */
#include "platform/runtime/NumberText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(NumberText, AFigureIsWrittenPlainToFifteenSignificantDigitsAndReadsBackAsWritten)
{
    // Digits past the fifteenth are rounded away and their places filled with zeros:
    // 1234567890123456789 keeps 123456789012346 and gains four zeros. The same rounding turns 0.1
    // + 0.2, slightly above 0.3 in binary, into "0.3". Negative zero loses its sign.
    const struct {
        double value;
        const char *text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-7, "-7"},
        {100, "100"},
        {12.5, "12.5"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.3333333, "0.3333333"},
        {123.4567, "123.4567"},
        {12345.67, "12345.67"},
        {1234567, "1234567"},
        {1234567.89, "1234567.89"},
        {-1234567.89, "-1234567.89"},
        {20260131001, "20260131001"},
        {1e-7, "0.0000001"},
        {-2.5e-6, "-0.0000025"},
        {0.00012, "0.00012"},
        {123456789012345, "123456789012345"},
        {1e15, "1000000000000000"},
        {1234567890123456789.0, "1234567890123460000"},
        {0.123456789012345678, "0.123456789012346"},
        {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {2.675 * 100, "267.5"},
        {9.9999999999999999e-5, "0.0001"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qe::numberText(c.value), QString::fromLatin1(c.text)) << c.text;
    // A figure of up to 15 significant digits reads back from its text unchanged.
    for (double value : {0.3333333, 1234567.89, -1e-7, 123456789012345.0, 4.35, 1e20})
        EXPECT_EQ(qe::numberText(value).toDouble(), value) << value;
}

TEST(NumberText, AFigureAppendsToTextAlreadyWritten)
{
    QString text = QStringLiteral("合计 ");
    qe::appendNumberText(text, 1234567.5);
    EXPECT_EQ(text, QStringLiteral("合计 1234567.5"));
    EXPECT_EQ(qe::numberText(std::numeric_limits<double>::infinity()), QStringLiteral("inf"));
}

} // namespace
