#pragma once

#include <QString>

// Account passwords as T_SUser keeps them: only a salted one-way hash (Argon2id in
// libsodium's string form, which carries its own salt and work factors), never the password
// as typed. Every part of the system that sets or checks a password goes through here.
namespace qe::settings {

// The stored form of a password: a fresh salt and its Argon2id hash. Throws SettingsError
// when the hash cannot be computed (out of memory).
QString hashPassword(const QString &password);

// Whether a stored value is in hash form. A value that is not was stored in clear by an
// older release and is replaced by its hash at its user's next good login.
bool isPasswordHash(const QString &stored);

// Whether a typed password matches a stored value: checked against the hash, or, for a
// value not yet in hash form, compared exactly in constant time; an empty stored value
// matches nothing.
bool passwordMatches(const QString &stored, const QString &typed);

// Whether a typed password opens an account: as passwordMatches, except that an account kept
// in clear without a password (the empty value) opens with the empty password, which an
// administrator may have chosen for it; like any clear value it is then replaced by its hash.
bool accountPasswordMatches(const QString &stored, const QString &typed);

} // namespace qe::settings
