/*
 * Builds the month query and converts its results: number 20240315001 belongs to month 202403, and
 * descending order makes the limit keep the newest months.
 */
#include "MonthsOfNumbers.h"

namespace suitestore {

QString newestMonthsOf(const char *table, const char *numberColumn, int months)
{
    return QStringLiteral("select distinct left(%2, 6) as %2 from %1 order by %2 desc limit 0, %3")
        .arg(QLatin1StringView(table), QLatin1StringView(numberColumn))
        .arg(months);
}

QVariant monthListAnswer(qint16 readResult)
{
    return readResult == 0 ? QVariant() : QVariant(readResult);
}

QString monthText(double month)
{
    // Going through an integer leaves no decimals or exponent in the text.
    return QString::number(static_cast<qint64>(month));
}

} // namespace suitestore
