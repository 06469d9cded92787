#pragma once

#include <QString>

// Text a user typed, made ready for a statement.
namespace qe::db {

// The LIKE pattern that finds the text anywhere in a column. A clerk's own '%' and '_' keep
// their wildcard meaning (any run of characters, any one character), as a search box has
// always let them; a typed '\' is escaped so that it is matched as itself rather than being
// taken for LIKE's escape character. The pattern travels as a bound value, so a wildcard only
// widens the match and never changes the statement.
QString likeContains(const QString &text);
// The LIKE pattern of the texts that begin with the text, its '%' and '_' wildcards as above.
QString likeStartsWith(const QString &text);

// The text without the blanks before and after it, as a code typed into a window is trimmed:
// only spaces go; tabs, line breaks and full-width blanks stay.
QString trimBlanks(const QString &text);

// The form in which the database compares a code, for a program that groups or matches codes
// itself: trailing blanks (full-width and no-break ones too) do not count, nor case, nor
// full-width against half-width letters and digits ("Ａ１　" is the code a1); accents do.
QString comparedCode(const QString &text);

// The number a text begins with (leading blanks skipped, a sign, a fraction and an exponent
// taken), as a typed code is read when it is compared as a number; 0 when the text begins with
// none.
double leadingNumber(const QString &text);

} // namespace qe::db
