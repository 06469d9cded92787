#include "PasswordHash.h"

#include "SettingsError.h"

#include <sodium.h>

namespace qe::settings {

namespace {

// libsodium's string form of an Argon2id hash begins with this marker.
const QString hashMarker = QString::fromLatin1(crypto_pwhash_STRPREFIX);

void ensureSodium()
{
    if (sodium_init() < 0)
        throw SettingsError(QStringLiteral("加密库 libsodium 无法初始化"));
}

// A fixed-length digest of a text's UTF-16 units, so two texts compare in a time that tells
// nothing of where they differ or how long the stored one is.
QByteArray digestOf(const QString &text)
{
    QByteArray digest(crypto_generichash_BYTES, Qt::Uninitialized);
    crypto_generichash(reinterpret_cast<unsigned char *>(digest.data()), size_t(digest.size()),
                       reinterpret_cast<const unsigned char *>(text.utf16()),
                       size_t(text.size()) * sizeof(char16_t), nullptr, 0);
    return digest;
}

// A legacy clear value: equal texts match, except that an empty stored value (an account
// without a password) never lets anyone in.
bool clearValueMatches(const QString &stored, const QString &typed)
{
    if (stored.isEmpty())
        return false;
    const QByteArray a = digestOf(stored);
    const QByteArray b = digestOf(typed);
    return sodium_memcmp(a.constData(), b.constData(), size_t(a.size())) == 0;
}

} // namespace

QString hashPassword(const QString &password)
{
    ensureSodium();
    const QByteArray typed = password.toUtf8();
    char hashed[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hashed, typed.constData(), quint64(typed.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw SettingsError(QStringLiteral("无法计算密码的散列值：内存不足"));
    return QString::fromLatin1(hashed);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(hashMarker);
}

bool passwordMatches(const QString &stored, const QString &typed)
{
    ensureSodium();
    if (!isPasswordHash(stored))
        return clearValueMatches(stored, typed);
    const QByteArray hashed = stored.toLatin1();
    const QByteArray clear = typed.toUtf8();
    return crypto_pwhash_str_verify(hashed.constData(), clear.constData(), quint64(clear.size())) ==
           0;
}

bool accountPasswordMatches(const QString &stored, const QString &typed)
{
    return stored.isEmpty() ? typed.isEmpty() : passwordMatches(stored, typed);
}

} // namespace qe::settings
