#pragma once

#include <QString>

// Protection of secrets kept in the configuration files: sealed with a key that lives in a
// file readable by the user alone, in the user's configuration folder. A key file that cannot
// be read or made, or whose length is wrong, is a SettingsError; it is never replaced.
namespace qe::settings {

// "enc:" followed by the base64 of nonce and sealed text.
QString sealSecret(const QString &clear);
// The clear text of a sealed value; false when the value is not sealed or cannot be opened
// with this user's key.
bool openSecret(const QString &sealed, QString *clear);
bool isSealed(const QString &value);

// The key file; created with mode 0600, complete, on first use.
QString secretKeyPath();

} // namespace qe::settings
