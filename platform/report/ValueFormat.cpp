/*
 * Turns database values into report text by a pattern that is analysed once, in the constructor.
 * The pattern settles whether values are treated as numbers, as dates or plainly, and text() then
 * chooses the path for each value. number() serves callers that already have a double. A value
 * that does not suit the pattern falls back to plain().
 */
#include "ValueFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace qe::report {

ValueFormat::ValueFormat(const QString &pattern) : m_pattern(pattern)
{
    if (pattern.isEmpty())
        return;
    const bool numeric = std::all_of(pattern.begin(), pattern.end(), [](QChar c) {
        return c == u'#' || c == u'0' || c == u',' || c == u'.';
    });
    if (!numeric) {
        m_kind = Kind::Date;
        return;
    }
    m_kind = Kind::Number;
    m_grouped = pattern.contains(u',');
    const qsizetype point = pattern.indexOf(u'.');
    if (point >= 0) {
        const QStringView decimals = QStringView(pattern).mid(point + 1);
        // "#,##0.00" gives two fixed decimals and none optional, "0.###" none fixed and three
        // optional.
        m_decimals = int(decimals.count(u'0'));
        m_optionalDecimals = int(decimals.count(u'#'));
    }
}

QString ValueFormat::plain(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    case QMetaType::QDateTime: {
        const QDateTime at = value.toDateTime();
        if (at.time() == QTime(0, 0))
            return at.date().toString(Qt::ISODate);
        return at.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        // Shortest form without an exponent: 0.1 shows as 0.1 and not with trailing digits.
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    default:
        return value.toString();
    }
}

QString ValueFormat::number(double value) const
{
    if (m_kind != Kind::Number)
        return plain(value);
    const int shown = m_decimals + m_optionalDecimals;
    // A value that rounds to zero shows without a sign.
    const double scale = std::pow(10.0, shown);
    // With two decimals, -0.004 scales to 0.4 and rounds to 0, so it shows as 0.00 and not -0.00.
    if (std::round(std::abs(value) * scale) == 0)
        value = 0;
    QLocale c(QLocale::C);
    c.setNumberOptions(m_grouped ? QLocale::DefaultNumberOptions : QLocale::OmitGroupSeparator);
    QString text = c.toString(value, 'f', shown);
    if (m_optionalDecimals > 0) {
        qsizetype end = text.size();
        // Trimming stops here to protect the fixed decimals. With "0.0#", 3 is written as 3.00 and
        // cut to 3.0. With "0.###", 2 is written as 2.000, loses three zeros and then the bare
        // point.
        const qsizetype keep = text.size() - m_optionalDecimals;
        while (end > keep && text.at(end - 1) == u'0')
            --end;
        if (end > 0 && text.at(end - 1) == u'.')
            --end;
        text.truncate(end);
    }
    return text;
}

QString ValueFormat::text(const QVariant &value) const
{
    if (value.isNull())
        return {};
    switch (m_kind) {
    case Kind::Number: {
        bool ok = false;
        const double n = value.toDouble(&ok);
        // A text that holds a number is formatted like one; other text shows unchanged.
        return ok ? number(n) : plain(value);
    }
    case Kind::Date:
        if (value.typeId() == QMetaType::QDateTime)
            return value.toDateTime().toString(m_pattern);
        if (value.typeId() == QMetaType::QDate)
            return value.toDate().toString(m_pattern);
        return plain(value);
    case Kind::Plain:
        break;
    }
    return plain(value);
}

} // namespace qe::report
