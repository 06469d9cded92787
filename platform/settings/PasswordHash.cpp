#include "PasswordHash.h"

#include <sodium.h>

#include <stdexcept>

namespace qe::settings {

namespace {

// libsodium's string form of an Argon2id hash begins with this marker.
const QString hashMarker = QString::fromLatin1(crypto_pwhash_STRPREFIX);

void ensureSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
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
        throw std::runtime_error("the password hash cannot be computed");
    return QString::fromLatin1(hashed);
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(hashMarker);
}

bool passwordMatches(const QString &stored, const QString &typed)
{
    if (!isPasswordHash(stored))
        return stored == typed;
    ensureSodium();
    const QByteArray hashed = stored.toLatin1();
    const QByteArray clear = typed.toUtf8();
    return crypto_pwhash_str_verify(hashed.constData(), clear.constData(), quint64(clear.size())) ==
           0;
}

} // namespace qe::settings
