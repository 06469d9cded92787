#pragma once

#include "platform/runtime/NumberText.h"
#include "platform/runtime/Record.h"

#include <QString>
#include <QStringView>

#include <optional>

// A figure shown in a box or a cell is written with qe::numberText (platform/runtime), so that
// what the window reads back is what it wrote.

namespace frame {

// How a text's leading number is read.
enum class NumberForm {
    Typed,  // blanks, tabs and line feeds skipped; &H (hexadecimal) and &O (octal) taken
    Decimal // only the space character skipped; decimal figures alone
};

// The number a text begins with, as the windows read numbers typed into text boxes: blanks,
// tabs and line feeds are skipped wherever they stand (only spaces in the decimal form); then
// an optional sign, digits with at most one decimal point and an optional exponent (E or D),
// or (not in the decimal form) digits after &H (hexadecimal) or &O (octal). Reading stops at
// the first other character; a text that begins with no number, the empty text included,
// gives 0.
double numericValue(QStringView text, NumberForm form = NumberForm::Typed);

// Whether the whole text, blanks around it aside, is a finite number, as the line checks
// require of a quantity ("nan" and "inf" are not).
bool isNumeric(const QString &text);

// The number a whole text holds, as a number conversion reads it in the workstation's number
// format: blanks around it aside, a thousands separator taken ("1,000" is a thousand); none for
// a text that is no number, the empty text included. isNumeric stays without the separator: a
// check that lets a text on to the leading-number reading must not pass "1,000" as 1.
std::optional<double> convertedValue(const QString &text);

// The number a whole text holds, as a number conversion reads it (convertedValue): an empty
// text is 0; any other text that is not a number as a whole stops the step with the
// type-mismatch message.
double strictValue(const QString &text);

// A figure as a whole-number property takes it: rounded to the nearest whole number, a half to
// the even neighbour (2.5 gives 2, 3.5 gives 4); a figure outside the property's range stops
// the step with the overflow message.
qint16 int16Value(double value);
qint32 int32Value(double value);

// Stops the step with the message of the value a property refused ("溢出" for a number that
// does not fit, "类型不匹配" for a value of another kind, such as a text that is no date): the
// handler trap shows it, and nothing of the step after it is done. A value taken goes on.
void refuseUnlessTaken(qe::DispatchError error);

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

// A date as a text box that shows its time of day writes it: the date alone at midnight, the
// date and its time otherwise (yyyy-MM-dd HH:mm:ss), and the empty date, whose day part is
// nought, as its bare time, midnight's text.
QString dateTimeText(const qe::OleDate &date);
// Midnight's text, "00:00:00": how such a box shows the empty date, read back as the empty date.
QString midnightText();
// The date a text written so gives back: midnight's text the empty date, a date with or
// without its time that date; none for any other text, the empty text included.
std::optional<qe::OleDate> dateTimeOf(const QString &text);

} // namespace frame
