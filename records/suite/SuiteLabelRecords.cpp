#include "SuiteLabelRecords.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace qe::kinds {

QVariant NumericText::get(const type &m)
{
    QString text;
    toText(QVariant(m), &text);
    return text;
}

DispatchError NumericText::put(type &m, const QVariant &v)
{
    QString text;
    if (const DispatchError e = toText(v, &text); e != DispatchError::None)
        return e;
    static const QRegularExpression number(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch())
        return DispatchError::TypeMismatch;
    // The text has the form of a number, so a failed conversion can only be one out of range.
    bool ok = false;
    const double d = QLocale::c().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(d))
        return DispatchError::Overflow;
    m = d;
    return DispatchError::None;
}

void NumericText::load(type &m, const QVariant &v)
{
    m = 0;
    if (v.isValid() && !v.isNull())
        put(m, v);
}

} // namespace qe::kinds

namespace suite {

QE_DEFINE_RECORD(SuiteRecords, clsBcplist)
QE_DEFINE_RECORD(SuiteRecords, clsBcpModule)

} // namespace suite
