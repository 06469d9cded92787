#pragma once

#include <QDate>

namespace storecommon {

// The pay day of a month as a date: the day itself, or the month's last day where the month
// is shorter (a pay day of 31 gives the 30th of April, the 28th or 29th of February). A day
// below 1, or a year and month that are no month of the calendar, give no date however far
// the day is lowered: that throws DbError with a message that says so, so a due-date
// calculation on such terms ends instead of searching for ever.
QDate dayOfMonth(int year, int month, int day);

} // namespace storecommon
