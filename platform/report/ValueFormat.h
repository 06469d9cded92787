#pragma once

#include <QString>
#include <QVariant>

namespace qe::report {

// How a report field shows its value. A pattern of '#', '0', ',' and '.' formats numbers:
// a ',' groups thousands, each '0' after the point is a decimal always shown and each '#' one
// shown when it is not zero ("#,##0.00", "0.###", "0"). Any other pattern formats dates and
// times as Qt writes them ("yyyy-MM-dd", "yyyy年M月d日 HH:mm"). Without a pattern a value shows
// as the database gives it: a date without its time when that is midnight, a number in its
// shortest form. Null shows nothing; a value the pattern does not fit shows as it is.
class ValueFormat {
public:
    ValueFormat() = default;
    explicit ValueFormat(const QString &pattern);

    QString text(const QVariant &value) const;
    QString number(double value) const;

private:
    enum class Kind { Plain, Number, Date };

    static QString plain(const QVariant &value);

    Kind m_kind = Kind::Plain;
    QString m_pattern;
    bool m_grouped = false;
    int m_decimals = 0;         // shown always
    int m_optionalDecimals = 0; // shown when not zero
};

} // namespace qe::report
