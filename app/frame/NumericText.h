#pragma once

#include <QString>
#include <QStringView>

namespace frame {

// The number a text begins with, as the windows read numbers typed into text boxes: blanks,
// tabs and line feeds are skipped wherever they stand; then an optional sign, digits with at
// most one decimal point and an optional exponent (E or D), or digits after &H (hexadecimal)
// or &O (octal). Reading stops at the first other character; a text that begins with no
// number, the empty text included, gives 0.
double numericValue(QStringView text);

// Whether the whole text, blanks around it aside, is a number, as the line checks require of
// a quantity.
bool isNumeric(const QString &text);

// A figure as "#.##" shows it: rounded to two decimals, the fraction's trailing noughts and a
// whole part of nought left out, the decimal point always written ("25.", ".5", "."); a
// figure that rounds to nought shows no sign.
QString twoDecimals(double value);
// The same figure to that many decimals ("#.####" for four).
QString decimalsText(double value, int decimals);

} // namespace frame

#include <QDate>
#include <QTime>

#include <optional>

namespace frame {

// The date a typed text reads as (2024-03-01, 2024/3/1, 2024.3.1, a time after it allowed);
// none for a text that is no date, such as 2009-02-30.
std::optional<QDate> dateValue(const QString &text);
// The time of day a typed text reads as: a time with hours and minutes, with or without
// seconds, or a date with or without a time (a date alone is midnight); none for anything
// else, an hour over 23 or minutes or seconds over 59 included.
std::optional<QTime> timeValue(const QString &text);

} // namespace frame
