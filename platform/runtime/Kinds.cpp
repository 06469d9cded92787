/*
 * Converts loosely typed values into text, numbers and dates, following automation rules. Two
 * families share the same helpers. The to... functions serve puts by name: they unwrap objects,
 * report a DispatchError and write the result only on success. The ...FromDb functions serve
 * values read from a database: they report no error and give an empty or zero value for null or
 * for content that does not convert. Most numeric paths meet in numericValue(), so a change there
 * reaches both families.
 */
#include "Kinds.h"

#include "NumberText.h"

#include <QDateTime>
#include <QLocale>
#include <QMetaProperty>
#include <QObject>

#include <cmath>
#include <limits>

namespace qe::kinds {

namespace {

bool isObject(const QVariant &v)
{
    return v.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

// Numbers, booleans and dates as a double, the way automation widens them.
bool numericValue(const QVariant &v, double *out)
{
    switch (v.metaType().id()) {
    // True is -1 in automation, not 1.
    case QMetaType::Bool:
        *out = v.toBool() ? -1.0 : 0.0;
        return true;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Double:
    case QMetaType::Float:
        *out = v.toDouble();
        return true;
    case QMetaType::QDateTime:
        *out = OleDate::fromDateTime(v.toDateTime()).days();
        return true;
    case QMetaType::QDate:
        *out = OleDate::fromDate(v.toDate()).days();
        return true;
    default:
        break;
    }
    // OleDate is a custom type whose id is not a compile-time constant, so it cannot be a case
    // label above.
    if (v.metaType() == QMetaType::fromType<OleDate>()) {
        *out = v.value<OleDate>().days();
        return true;
    }
    // Text is tried with a point as the decimal sign first, then by the system's locale. Where the
    // comma is the decimal sign, "1.5" passes the first attempt and "1,5" the second. When both
    // fail, *out is not touched.
    if (v.metaType().id() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        bool ok = false;
        double d = t.toDouble(&ok);
        if (!ok)
            d = QLocale::system().toDouble(t, &ok);
        if (ok)
            *out = d;
        return ok;
    }
    return false;
}

// The steps every conversion of a put by name shares: an object gives its default value,
// an empty value the kind's initial value, and a null is a type mismatch; convert takes the
// rest. A failed conversion leaves *out as it was.
template <class T, class Convert>
DispatchError convertPut(const QVariant &v, T *out, Convert convert)
{
    // Unwrapping comes first, so the tests for empty and null below apply to the object's value
    // and not to the object.
    QVariant value;
    if (!resolveObject(v, &value))
        return DispatchError::TypeMismatch;
    if (!value.isValid()) {
        *out = T{};
        return DispatchError::None;
    }
    if (isNullVariant(value))
        return DispatchError::TypeMismatch;
    // The conversion works on a local result, so one that fails halfway cannot change the caller's
    // value.
    T result{};
    const DispatchError e = convert(value, &result);
    if (e == DispatchError::None)
        *out = result;
    return e;
}

DispatchError numberOf(const QVariant &value, double *out)
{
    return numericValue(value, out) ? DispatchError::None : DispatchError::TypeMismatch;
}

// Whole-number conversion rounds half to even, as the automation conversions do.
DispatchError toInteger(const QVariant &v, qint64 min, qint64 max, qint64 *out)
{
    return convertPut(v, out, [&](const QVariant &value, qint64 *n) {
        double d = 0;
        if (!numericValue(value, &d))
            return DispatchError::TypeMismatch;
        // The range is tested after rounding: for 16 bits, 32767.4 becomes 32767 and fits, while
        // 32767.5 becomes 32768 and overflows. Ties go to the even neighbour, so 2.5 gives 2 and
        // 3.5 gives 4. Infinity and NaN are reported as overflow too, before the cast, which would
        // be undefined for them.
        const double r = std::nearbyint(d);
        if (!std::isfinite(r) || r < double(min) || r > double(max))
            return DispatchError::Overflow;
        *n = qint64(r);
        return DispatchError::None;
    });
}

} // namespace

// An object's default value is the property its class marks as USER. A null pointer or a class
// without such a property gives false and leaves *out alone; a value that is no object is passed
// through. Only one level is unwrapped.
bool resolveObject(const QVariant &v, QVariant *out)
{
    if (!isObject(v)) {
        *out = v;
        return true;
    }
    const QObject *obj = v.value<QObject *>();
    if (!obj)
        return false;
    const QMetaProperty user = obj->metaObject()->userProperty();
    if (!user.isValid())
        return false;
    *out = user.read(obj);
    return true;
}

namespace {

DispatchError textOf(const QVariant &value, QString *out)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        *out = value.toString();
        return DispatchError::None;
    // Handled before the numeric fallback, which would turn True into -1.
    case QMetaType::Bool:
        *out = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        return DispatchError::None;
    case QMetaType::Double:
    case QMetaType::Float:
        *out = numberText(value.toDouble());
        return DispatchError::None;
    case QMetaType::QDateTime:
        *out = OleDate::fromDateTime(value.toDateTime()).toTextTime();
        return DispatchError::None;
    case QMetaType::QDate:
        *out = OleDate::fromDate(value.toDate()).toText();
        return DispatchError::None;
    default:
        break;
    }
    if (value.metaType() == QMetaType::fromType<OleDate>()) {
        // A whole number of days has no time of day, so 45000.0 shows the date alone and 45000.5
        // shows the time as well.
        const OleDate d = value.value<OleDate>();
        *out = d.days() == std::floor(d.days()) ? d.toText() : d.toTextTime();
        return DispatchError::None;
    }
    double d = 0;
    // Picks up the integer types not named in the switch. They go through a double and come out in
    // the same notation as the floating-point values.
    if (value.metaType().id() != QMetaType::QString && numericValue(value, &d)) {
        *out = numberText(d);
        return DispatchError::None;
    }
    // Lists and maps have no single text and end as a type mismatch.
    if (value.canConvert<QString>() && value.metaType().id() != QMetaType::QVariantList &&
        value.metaType().id() != QMetaType::QVariantMap) {
        *out = value.toString();
        return DispatchError::None;
    }
    return DispatchError::TypeMismatch;
}

} // namespace

DispatchError toText(const QVariant &v, QString *out)
{
    return convertPut(v, out, textOf);
}

DispatchError toDouble(const QVariant &v, double *out)
{
    return convertPut(v, out, numberOf);
}

DispatchError toDate(const QVariant &v, OleDate *out)
{
    return convertPut(v, out, [](const QVariant &value, OleDate *d) {
        // Text goes to the date parser alone; if that fails, it is not tried as a number of days.
        // Numbers, in contrast, are taken as day counts.
        if (value.metaType().id() == QMetaType::QString)
            return OleDate::fromText(value.toString(), d) ? DispatchError::None
                                                          : DispatchError::TypeMismatch;
        double days = 0;
        if (!numericValue(value, &days))
            return DispatchError::TypeMismatch;
        *d = OleDate(days);
        return DispatchError::None;
    });
}

DispatchError toInt16(const QVariant &v, qint16 *out)
{
    qint64 n = 0;
    const DispatchError e =
        toInteger(v, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), &n);
    // toInteger() has already checked the range, so the narrowing loses nothing. On an error the
    // caller's value stays as it was.
    if (e == DispatchError::None)
        *out = qint16(n);
    return e;
}

DispatchError toInt32(const QVariant &v, qint32 *out)
{
    qint64 n = 0;
    const DispatchError e =
        toInteger(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), &n);
    if (e == DispatchError::None)
        *out = qint32(n);
    return e;
}

// Differs from toText() in one case: a null gives InvalidUseOfNull, where toText() would give
// TypeMismatch. The object is therefore unwrapped here, before the null test, so that a null held
// by an object's default property is also caught.
DispatchError VariantText::put(type &m, const QVariant &v)
{
    QVariant value;
    if (!resolveObject(v, &value))
        return DispatchError::TypeMismatch;
    if (isNullVariant(value))
        return DispatchError::InvalidUseOfNull;
    return toText(value, &m);
}

QString textFromDb(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return QString();
    // Dates and floating-point numbers are written out by the same helpers as in textOf(), so a
    // column reads the same as a value put by name; the remaining types use Qt's own text.
    if (v.metaType().id() == QMetaType::QDateTime)
        return OleDate::fromDateTime(v.toDateTime()).toTextTime();
    if (v.metaType().id() == QMetaType::QDate)
        return OleDate::fromDate(v.toDate()).toText();
    if (v.metaType().id() == QMetaType::Double || v.metaType().id() == QMetaType::Float)
        return numberText(v.toDouble());
    return v.toString();
}

double doubleFromDb(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return 0.0;
    double d = 0;
    // Text that is no number counts as 0, the same as null, so a caller cannot tell the two apart.
    return numericValue(v, &d) ? d : 0.0;
}

OleDate dateFromDb(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::QDateTime:
        return OleDate::fromDateTime(v.toDateTime());
    case QMetaType::QDate:
        return OleDate::fromDate(v.toDate());
    case QMetaType::QString: {
        OleDate d;
        // A text that does not parse gives the default date, as null does.
        return OleDate::fromText(v.toString(), &d) ? d : OleDate();
    }
    default:
        break;
    }
    double d = 0;
    return numericValue(v, &d) ? OleDate(d) : OleDate();
}

qint64 integerFromDb(const QVariant &v)
{
    if (v.isNull() || !v.isValid())
        return 0;
    double d = 0;
    // Rounds as toInteger() does, half to even: 2.5 gives 2.
    return numericValue(v, &d) ? qint64(std::nearbyint(d)) : 0;
}

QVariant dateToDb(OleDate d)
{
    return d.toDateTime();
}

} // namespace qe::kinds
