#pragma once

#include <QString>

namespace qe {

// What trimming a text drops around it.
enum class Trimming {
    Blanks, // every blank: spaces, tabs, line breaks, full-width and no-break blanks
    Spaces  // the space character alone; tabs, line breaks and other blanks stay
};

// The text without the space characters around it; tabs and line breaks stay.
QString spacesTrimmed(const QString &text);
// The text trimmed as `how` says.
QString trimmedBy(const QString &text, Trimming how);

} // namespace qe
