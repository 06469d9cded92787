#include "NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qe {

namespace {

void appendLatin1(QString &to, const char *begin, const char *end)
{
    to.append(QLatin1StringView(begin, end - begin));
}

// The shortest spelling that reads back as the value, when it needs no more than 15
// significant digits and no exponent: then it is already the rounded figure, and far cheaper
// to find than rounding, which grids of figures would otherwise pay on every cell.
bool appendShortest(QString &to, double value)
{
    const double size = std::abs(value);
    if (size < 1e-4 || size >= 1e15)
        return false;
    char spelled[40];
    const auto [end, error] =
        std::to_chars(spelled, spelled + sizeof spelled, value, std::chars_format::fixed);
    if (error != std::errc())
        return false;
    int digits = 0;
    bool leading = true;
    for (const char *c = spelled; c != end; ++c) {
        if (*c < '0' || *c > '9')
            continue;
        leading = leading && *c == '0';
        if (!leading)
            ++digits;
    }
    // Noughts after the point end no shortest spelling, so every digit counted is significant.
    if (digits > 15)
        return false;
    appendLatin1(to, spelled, end);
    return true;
}

// The value rounded to 15 significant digits: its sign, its digits without trailing noughts
// and the decimal exponent of the first; false for a value the rounding cannot spell.
struct Rounded {
    bool negative = false;
    QString digits;
    int exponent = 0;
};
bool rounded(double value, Rounded &r)
{
    char spelled[40];
    const auto [end, error] =
        std::to_chars(spelled, spelled + sizeof spelled, value, std::chars_format::scientific, 14);
    if (error != std::errc())
        return false;
    const char *mark = std::find(spelled, end, 'e');
    std::from_chars(mark + 1 + (mark[1] == '+'), end, r.exponent);
    for (const char *c = spelled; c != mark; ++c) {
        if (*c == '-')
            r.negative = true;
        else if (*c != '.')
            r.digits += QLatin1Char(*c);
    }
    while (r.digits.size() > 1 && r.digits.endsWith(u'0'))
        r.digits.chop(1);
    return true;
}

// The rounded value's digits set out around the point.
void appendRounded(QString &to, double value)
{
    Rounded r;
    if (!rounded(value, r))
        return;
    const QString &digits = r.digits;
    const int exponent = r.exponent;
    if (r.negative)
        to += u'-';
    if (exponent < 0) {
        to += QStringLiteral("0.");
        to += QString(-exponent - 1, u'0');
        to += digits;
    } else if (digits.size() <= exponent + 1) {
        to += digits;
        to += QString(exponent + 1 - digits.size(), u'0');
    } else {
        to += QStringView(digits).left(exponent + 1);
        to += u'.';
        to += QStringView(digits).mid(exponent + 1);
    }
}

} // namespace

void appendNumberText(QString &to, double value)
{
    if (value == 0) {
        to += u'0'; // also a negative nought
        return;
    }
    if (!std::isfinite(value)) {
        to += QString::number(value);
        return;
    }
    if (!appendShortest(to, value))
        appendRounded(to, value);
}

QString numberText(double value)
{
    QString text;
    appendNumberText(text, value);
    return text;
}

QString generalNumberText(double value)
{
    Rounded r;
    if (value == 0 || !std::isfinite(value) || !rounded(value, r) ||
        (r.exponent >= -4 && r.exponent < 15))
        return numberText(value);
    QString text = r.negative ? QStringLiteral("-") : QString();
    text += r.digits.left(1);
    if (r.digits.size() > 1)
        text += u'.' + r.digits.mid(1);
    text += r.exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+");
    text += QStringLiteral("%1").arg(std::abs(r.exponent), 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace qe
