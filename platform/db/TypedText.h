#pragma once

#include <QString>

// Text a user typed, made ready for a statement.
namespace qe::db {

// The LIKE pattern that finds the text anywhere in a column, the text taken literally: its
// '%', '_' and '\' are escaped with LIKE's escape character '\'.
QString likeContains(const QString &text);
// The LIKE pattern of the texts that begin with the text, taken literally.
QString likeStartsWith(const QString &text);

// The text without the blanks before and after it, as a code typed into a window is trimmed:
// only spaces go; tabs, line breaks and full-width blanks stay.
QString trimBlanks(const QString &text);

// The number a text begins with (leading blanks skipped, a sign and a fraction taken), as a
// typed code is read when it is compared as a number; 0 when the text begins with none.
double leadingNumber(const QString &text);

} // namespace qe::db
