#pragma once

#include <QString>

namespace qe::settings {

// A failure of the settings layer (the secret key file, the sealing library, a password hash),
// with a text that can be shown to the user as it is. The data tier turns it into its own
// error where it opens a connection, so it reaches the user through the operation's trap.
class SettingsError {
public:
    explicit SettingsError(QString text) : m_text(std::move(text)) {}

    QString text() const { return m_text; }

private:
    QString m_text;
};

} // namespace qe::settings
