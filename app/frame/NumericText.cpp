/*
 * Reads numbers, dates and times out of text, and writes figures and dates back as text. Numbers
 * are read in two ways: numericValue takes whatever number the text starts with and falls back to
 * 0, while convertedValue and strictValue judge the text as a whole. Refusals that must stop the
 * step go through refuseUnlessTaken, which throws, so code after such a call can count on a taken
 * value. The date readers share timeOnly for the time of day, and dateTimeText and dateTimeOf form
 * a pair around midnight's text.
 */
#include "NumericText.h"

#include <QLocale>

#include "platform/runtime/Kinds.h"
#include "platform/ui/StepFailed.h"

#include <cmath>

#include <QString>

namespace frame {

double numericValue(QStringView text, NumberForm form)
{
    const bool typed = form == NumberForm::Typed;
    QString s;
    // Skipped characters vanish before reading, so "1 2.5" reads as 12.5. In the decimal form a
    // tab stays in and ends the number.
    for (QChar c : text)
        if (c != u' ' && (!typed || (c != u'\t' && c != u'\n')))
            s += c;
    // "&H" with nothing after it is too short for this branch; the decimal reading below finds no
    // digit in it and gives 0.
    if (typed && s.size() > 2 && s[0] == u'&' &&
        (s[1].toUpper() == u'H' || s[1].toUpper() == u'O')) {
        const int base = s[1].toUpper() == u'H' ? 16 : 8;
        qint64 value = 0;
        for (qsizetype i = 2; i < s.size(); ++i) {
            // A character that is no digit counts as `base`, which ends the loop: "&H1F" gives 1 *
            // 16 + 15 = 31, and "&O19" stops at the 9 and gives 1.
            const int digit = s[i].isDigit() ? s[i].digitValue()
                              : base == 16 && QStringLiteral("abcdef").contains(s[i].toLower())
                                  ? s[i].toLower().unicode() - u'a' + 10
                                  : base;
            if (digit >= base)
                break;
            value = value * base + digit;
        }
        return double(value);
    }
    // The longest leading part that reads as a decimal number.
    qsizetype end = 0;
    if (end < s.size() && (s[end] == u'+' || s[end] == u'-'))
        ++end;
    const auto digits = [&] {
        const qsizetype from = end;
        while (end < s.size() && s[end].isDigit())
            ++end;
        return end > from;
    };
    bool any = digits();
    if (end < s.size() && s[end] == u'.') {
        ++end;
        // digits() must stand first: with `any` already true the fraction would be skipped, and
        // "1.5" would read as 1.
        any = digits() || any;
    }
    if (!any)
        return 0;
    QString number = s.left(end);
    if (end < s.size() && (s[end].toUpper() == u'E' || s[end].toUpper() == u'D')) {
        qsizetype exp = end + 1;
        if (exp < s.size() && (s[exp] == u'+' || s[exp] == u'-'))
            ++exp;
        const qsizetype from = exp;
        while (exp < s.size() && s[exp].isDigit())
            ++exp;
        if (exp > from)
            number += u'e' + s.mid(end + 1, exp - end - 1);
    }
    return number.toDouble();
}

bool isNumeric(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // "nan" and "inf" read as numbers but are no quantity: every comparison with NaN is false,
    // so one would pass each later check and reach the save.
    return ok && std::isfinite(value);
}

// The Chinese format is tried first, and the plain reading only for a text it refuses.
std::optional<double> convertedValue(const QString &text)
{
    bool read = false;
    const double value = QLocale(QLocale::Chinese, QLocale::China).toDouble(text.trimmed(), &read);
    // "nan" and "inf" convert as the number test takes them: not at all.
    if (read)
        return std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
    const double plain = text.trimmed().toDouble(&read);
    return read && std::isfinite(plain) ? std::optional<double>(plain) : std::nullopt;
}

double strictValue(const QString &text)
{
    // Blanks alone are not empty here: they reach convertedValue, which finds no number in them,
    // and the step stops.
    if (text.isEmpty())
        return 0;
    const std::optional<double> value = convertedValue(text);
    if (!value)
        refuseUnlessTaken(qe::DispatchError::TypeMismatch);
    return value.value_or(0);
}

void refuseUnlessTaken(qe::DispatchError error)
{
    if (error != qe::DispatchError::None)
        throw qe::ui::StepFailed(qe::dispatchErrorText(error));
}

qint16 int16Value(double value)
{
    qint16 whole = 0;
    refuseUnlessTaken(qe::kinds::toInt16(value, &whole));
    return whole;
}

qint32 int32Value(double value)
{
    qint32 whole = 0;
    refuseUnlessTaken(qe::kinds::toInt32(value, &whole));
    return whole;
}

} // namespace frame

namespace frame {

namespace {

// The whole text must fit a format, so callers trim it first; "8:5" fails the first and gives
// 08:05 by the second.
std::optional<QTime> timeOnly(const QString &text)
{
    for (const char *format : {"H:m:s", "H:m"}) {
        const QTime time = QTime::fromString(text, QLatin1StringView(format));
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDate> dateValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QString datePart = trimmed.section(u' ', 0, 0);
    for (const char *format : {"yyyy-M-d", "yyyy/M/d", "yyyy.M.d"}) {
        const QDate date = QDate::fromString(datePart, QLatin1StringView(format));
        if (date.isValid()) {
            // Once the date part fits, what follows decides: "2024-3-1 25:00" is no date at all,
            // not the date without its time.
            const QString rest = trimmed.section(u' ', 1).trimmed();
            if (rest.isEmpty() || timeOnly(rest))
                return date;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<QTime> timeValue(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (auto time = timeOnly(trimmed))
        return time;
    if (!dateValue(trimmed))
        return std::nullopt;
    const QString rest = trimmed.section(u' ', 1).trimmed();
    return rest.isEmpty() ? QTime(0, 0) : timeOnly(rest);
}

QString dateTimeText(const qe::OleDate &date)
{
    if (date.isZero())
        return midnightText();
    return date.toDateTime().time() == QTime(0, 0) ? date.toText() : date.toTextTime();
}

QString midnightText()
{
    return QTime(0, 0).toString(QStringLiteral("HH:mm:ss"));
}

std::optional<qe::OleDate> dateTimeOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed == midnightText())
        return qe::OleDate();
    qe::OleDate date;
    if (!qe::OleDate::fromText(trimmed, &date))
        return std::nullopt;
    return date;
}

QString decimalsText(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Halves round away from nought: 0.125 to two decimals gives ".13".
    QString text = QString::number(std::round(value * scale) / scale, 'f', decimals);
    // The decimal point stops the chopping, so `decimals` must be at least 1.
    while (text.endsWith(u'0'))
        text.chop(1);
    // "0.5" becomes ".5"; "10." does not start with "0." and keeps its nought.
    if (text.startsWith(QStringLiteral("0.")) || text.startsWith(QStringLiteral("-0.")))
        text.remove(text.indexOf(u'0'), 1);
    return text == QStringLiteral("-.") ? QStringLiteral(".") : text;
}

QString twoDecimals(double value)
{
    return decimalsText(value, 2);
}

} // namespace frame
