#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace qe {

// A date as the whole system carries it: days counted from 1899-12-30 00:00 as a double,
// the integral part the day and the fraction the time of day. The value 0 ("date zero")
// stands for "no date" in every tier.
class OleDate {
public:
    constexpr OleDate() = default;
    constexpr explicit OleDate(double days) : m_days(days) {}

    static OleDate fromDateTime(const QDateTime &dt);
    static OleDate fromDate(const QDate &d);
    // Accepts "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss" (also with a 'T'); false when unreadable.
    static bool fromText(const QString &text, OleDate *out);

    constexpr double days() const { return m_days; }
    constexpr bool isZero() const { return m_days == 0.0; }

    // Local date and time, rounded to the millisecond.
    QDateTime toDateTime() const;
    QDate toDate() const;
    QString toText() const;     // "yyyy-mm-dd"
    QString toTextTime() const; // "yyyy-mm-dd hh:mm:ss"

    friend constexpr bool operator==(OleDate a, OleDate b) { return a.m_days == b.m_days; }
    friend constexpr auto operator<=>(OleDate a, OleDate b) { return a.m_days <=> b.m_days; }

private:
    double m_days = 0.0;
};

// The epoch of the date value: 1899-12-30.
QDate oleEpoch();

// The day a text in the workstation's short date form gives; a form with a two-digit year
// reads it from 1930 to 2029, as the workstation's date conversions read one.
std::optional<QDate> shortDateValue(const QString &text);

} // namespace qe

Q_DECLARE_METATYPE(qe::OleDate)
