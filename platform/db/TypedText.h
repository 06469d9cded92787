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

} // namespace qe::db
