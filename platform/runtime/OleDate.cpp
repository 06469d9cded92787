#include "OleDate.h"

#include <QLocale>

#include <cmath>

namespace qe {

namespace {
constexpr qint64 msPerDay = 86'400'000;
}

QDate oleEpoch()
{
    return QDate(1899, 12, 30);
}

std::optional<QDate> shortDateValue(const QString &text)
{
    const QLocale workstation;
    const QString form = workstation.dateFormat(QLocale::ShortFormat);
    QDate day = workstation.toDate(text, form);
    if (!day.isValid())
        return std::nullopt;
    if (!form.contains(u"yyyy") && day.year() < 1930)
        day = day.addYears(100);
    return day;
}

OleDate OleDate::fromDateTime(const QDateTime &dt)
{
    if (!dt.isValid())
        return {};
    const qint64 day = oleEpoch().daysTo(dt.date());
    const qint64 ms = dt.time().msecsSinceStartOfDay();
    // Days before the epoch count down while the time of day still counts up,
    // as the date value has always been laid out.
    const double frac = double(ms) / double(msPerDay);
    return OleDate(day >= 0 ? double(day) + frac : double(day) - frac);
}

OleDate OleDate::fromDate(const QDate &d)
{
    return d.isValid() ? OleDate(double(oleEpoch().daysTo(d))) : OleDate();
}

bool OleDate::fromText(const QString &text, OleDate *out)
{
    const QString t = text.trimmed();
    static const char *const formats[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss",
                                          "yyyy-MM-dd HH:mm",    "yyyy-MM-dd HH:mm:ss.zzz",
                                          "yyyy-M-d H:m:s",      "yyyy/M/d H:m:s"};
    for (const char *f : formats) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid()) {
            *out = fromDateTime(dt);
            return true;
        }
    }
    for (const char *f : {"yyyy-MM-dd", "yyyy-M-d", "yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            *out = fromDate(d);
            return true;
        }
    }
    return false;
}

QDateTime OleDate::toDateTime() const
{
    // The integral part names the day (counted toward zero, so -1.25 is on 1899-12-29) and the
    // fraction, whatever the sign, the time since that day's midnight.
    double whole = 0;
    const double frac = std::abs(std::modf(m_days, &whole));
    qint64 ms = qint64(std::llround(frac * double(msPerDay)));
    qint64 day = qint64(whole);
    if (ms >= msPerDay) { // rounding reached the next midnight, the day after on the calendar
        ms -= msPerDay;
        day += 1;
    }
    return QDateTime(oleEpoch().addDays(day), QTime::fromMSecsSinceStartOfDay(int(ms)));
}

QDate OleDate::toDate() const
{
    return toDateTime().date();
}

QString OleDate::toText() const
{
    return toDateTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString OleDate::toTextTime() const
{
    return toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace qe
