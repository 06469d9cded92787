/*
 * Checks passwordMatches against a table of stored and typed pairs. The stored side is a value
 * made by hashPassword, clear text, an empty string or a broken hash; the last must not match even
 * when the same text is typed.
 */
#include "platform/settings/PasswordHash.h"

#include <gtest/gtest.h>

using namespace qe::settings;

namespace {

TEST(PasswordHash, TypedPasswordMatchesStoredValue)
{
    const QString hashed = hashPassword(QStringLiteral("pw"));
    struct Case {
        QString stored;
        const char *typed;
        bool matches;
    } const cases[] = {
        {hashed, "pw", true},
        {hashed, "PW", false},
        {hashed, "", false},
        {hashed, "pw ", false},
        {QStringLiteral("secret"), "secret", true}, // legacy clear value
        {QStringLiteral("secret"), "Secret", false},
        {QStringLiteral("secret"), "secre", false},
        {QStringLiteral("secret"), "secret ", false},
        {QStringLiteral("secret"), "", false},
        {QStringLiteral("密码"), "密码", true},
        {QStringLiteral("密码"), "密碼", false},
        {QString(), "", false}, // an account without a password lets nobody in
        {QString(), "x", false},
        {QStringLiteral("$argon2id$broken"), "$argon2id$broken", false},
    };
    // EXPECT_EQ lets the loop go on after a failure, so the stored and typed texts are streamed to
    // name the failing row.
    for (const Case &c : cases)
        EXPECT_EQ(passwordMatches(c.stored, QString::fromUtf8(c.typed)), c.matches)
            << qPrintable(c.stored) << " / " << c.typed;
}

} // namespace
