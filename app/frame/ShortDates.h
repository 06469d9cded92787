#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace frame {

// The day a text in the workstation's short date form gives (shortDateText writes that form);
// a form with a two-digit year reads it from 1930 to 2029, as the workstation's date
// conversions read one. None for a text in another form.
std::optional<QDate> shortDateValue(const QString &text);

} // namespace frame
