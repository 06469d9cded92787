#include "platform/db/TypedText.h"
#include "tests/support/TestDatabase.h"

#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

// A typed search text, a stored value, and whether the value is found by "contains" and by
// "begins with" once the text's pattern is bound to "value like ?" on the server.
struct LikeCase {
    const char *typed;
    const char *stored;
    bool contains;
    bool beginsWith;
};

const LikeCase likeCases[] = {
    {"AB", "xABy", true, false}, // plain text, anywhere or at the front
    {"AB", "ABy", true, true},
    {"A%C", "xAbbbCy", true, false}, // a typed % stands for any run of characters
    {"A%C", "AC", true, true},       // ... also for none
    {"A_C", "AbC", true, true},      // a typed _ stands for exactly one character
    {"A_C", "AC", false, false},
    {"A_C", "AbbC", false, false},
    {"%", "anything", true, true}, // a lone % finds every value
    {"_", "", false, false},       // a lone _ needs one character
    {"A\\B", "A\\B", true, true},  // a typed backslash is matched as itself
    {"A\\B", "AB", false, false},
    {"A\\%", "A\\xyz", true, true}, // ... and does not make the following % literal
    {"A\\%", "A%", false, false},
    {"客_01", "客户01", true, true}, // a wildcard beside Chinese characters
};

bool matches(const QString &value, const QString &pattern)
{
    QSqlQuery q(qe::test::database());
    if (!q.prepare(QStringLiteral("select ? like ?"))) {
        ADD_FAILURE() << qPrintable(q.lastError().text());
        return false;
    }
    q.addBindValue(value);
    q.addBindValue(pattern);
    if (!q.exec() || !q.next()) {
        ADD_FAILURE() << qPrintable(q.lastError().text());
        return false;
    }
    return q.value(0).toBool();
}

TEST(LikePatterns, TypedWildcardsKeepTheirMeaningAndABackslashIsMatchedAsItself)
{
    for (const LikeCase &c : likeCases) {
        const QString typed = QString::fromUtf8(c.typed);
        const QString stored = QString::fromUtf8(c.stored);
        SCOPED_TRACE(qPrintable(QStringLiteral("'%1' against '%2'").arg(typed, stored)));
        EXPECT_EQ(matches(stored, qe::db::likeContains(typed)), c.contains);
        EXPECT_EQ(matches(stored, qe::db::likeStartsWith(typed)), c.beginsWith);
    }
}

TEST(LikePatterns, PatternsWrapTheTextAndEscapeOnlyTheBackslash)
{
    EXPECT_EQ(qe::db::likeContains(QStringLiteral("a%b_c\\d")), QStringLiteral("%a%b_c\\\\d%"));
    EXPECT_EQ(qe::db::likeStartsWith(QStringLiteral("a%b_c\\d")), QStringLiteral("a%b_c\\\\d%"));
    EXPECT_EQ(qe::db::likeContains(QString()), QStringLiteral("%%"));
}

// Two codes are the same code for the program exactly when the server compares them equal;
// a trailing full-width or no-break blank is a blank the server pads, as a space is.
TEST(ComparedCodes, AreTheSameCodeExactlyWhenTheServerComparesThemEqual)
{
    const std::pair<const char *, const char *> pairs[] = {
        {"A1", "a1"},   {"A1", "Ａ１"}, {"A1", "ａ１"}, {"A1", "A1  "}, {"A1", " A1"},
        {"A1", "A2"},   {"é1", "e1"},   {"É1", "é1"},   {"螺丝", "螺丝"}, {"A1", "A1\t"},
        {"A1", "A1\u3000"}, {"A1", "Ａ１\u3000 "}, {"A1", "A1\u00a0"}, {"螺丝", "螺丝\u3000"},
        {"A1", "\u3000A1"}, {"1", "\u2460"}, {"ss", "\u00df"},
    };
    QSqlQuery q(qe::test::database());
    ASSERT_TRUE(q.prepare(QStringLiteral("select ? = ?"))) << qPrintable(q.lastError().text());
    for (const auto &[a, b] : pairs) {
        const QString first = QString::fromUtf8(a);
        const QString second = QString::fromUtf8(b);
        SCOPED_TRACE(qPrintable(QStringLiteral("'%1' against '%2'").arg(first, second)));
        q.addBindValue(first);
        q.addBindValue(second);
        ASSERT_TRUE(q.exec() && q.next()) << qPrintable(q.lastError().text());
        EXPECT_EQ(qe::db::comparedCode(first) == qe::db::comparedCode(second), q.value(0).toBool());
    }
}

// A typed text compared with a number column bounds by the number the server reads in it.
TEST(LeadingNumbers, AreTheNumbersTheServerReadsInATypedText)
{
    const char *const texts[] = {"900", "901x", "9 01", " 900", "\t7",    "  ",   "",
                                 "-4",  "+.5",  "2.5x", "1e3",  "1.5e2x", "2E-1", "1e",
                                 "1e+", "abc",  "-",    ".",    "0x10",   "１２"};
    QSqlQuery q(qe::test::database());
    ASSERT_TRUE(q.prepare(QStringLiteral("select ? + 0e0"))) << qPrintable(q.lastError().text());
    for (const char *text : texts) {
        const QString typed = QString::fromUtf8(text);
        SCOPED_TRACE(qPrintable(QStringLiteral("'%1'").arg(typed)));
        q.addBindValue(typed);
        ASSERT_TRUE(q.exec() && q.next()) << qPrintable(q.lastError().text());
        EXPECT_DOUBLE_EQ(qe::db::leadingNumber(typed), q.value(0).toDouble());
    }
}

} // namespace
