/*
 * Runs one SQL statement through the client library on the connection Qt's driver holds, and turns
 * the text cells of its result into the Qt types that driver would give. The constructor executes
 * the statement, buffers the result and settles a kind for each column. next() then sets the
 * current row and its cell lengths, which value() and load() read through cell(). load() hands
 * common pairs of property and column kind over directly and leaves the rest to value().
 */
#include "NativeRows.h"

#include "platform/runtime/Record.h"

#include <QDateTime>
#include <QSqlDriver>
#include <QSqlField>

#include <mysql.h>

#include <charconv>

namespace qe::db {

namespace {

// The character set number the client library gives a column of bytes.
constexpr unsigned binaryCharset = 63;

// The value type Qt's driver hands a column of the server's type over in.
QMetaType driverType(const MYSQL_FIELD &field)
{
    const bool isUnsigned = field.flags & UNSIGNED_FLAG;
    switch (field.type) {
    case MYSQL_TYPE_TINY:
        return isUnsigned ? QMetaType::fromType<uchar>() : QMetaType::fromType<char>();
    case MYSQL_TYPE_SHORT:
        return isUnsigned ? QMetaType::fromType<ushort>() : QMetaType::fromType<short>();
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
        return isUnsigned ? QMetaType::fromType<uint>() : QMetaType::fromType<int>();
    case MYSQL_TYPE_YEAR:
        return QMetaType::fromType<int>();
    case MYSQL_TYPE_BIT:
    case MYSQL_TYPE_LONGLONG:
        return isUnsigned ? QMetaType::fromType<qulonglong>() : QMetaType::fromType<qlonglong>();
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
        return QMetaType::fromType<double>();
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return QMetaType::fromType<QDate>();
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return QMetaType::fromType<QDateTime>();
    case MYSQL_TYPE_TIME: // a duration, which may pass 24 hours: its text
        return QMetaType::fromType<QString>();
    case MYSQL_TYPE_TINY_BLOB:
    case MYSQL_TYPE_MEDIUM_BLOB:
    case MYSQL_TYPE_LONG_BLOB:
    case MYSQL_TYPE_BLOB:
    case MYSQL_TYPE_STRING:
    case MYSQL_TYPE_VAR_STRING:
    case MYSQL_TYPE_VARCHAR:
        // Binary and character columns share these type codes; only the character set tells bytes
        // from text.
        return field.charsetnr == binaryCharset ? QMetaType::fromType<QByteArray>()
                                                : QMetaType::fromType<QString>();
    default:
        return QMetaType::fromType<QString>();
    }
}

// Reads a number from a cell without needing a terminating zero or depending on the locale. Text
// that is no number, or one too large for N, leaves the result at 0.
template <class N> N parsed(QByteArrayView text)
{
    N n{};
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

// The digits of a date or time part: "2024-03-05 08:30:00.250" read from left to right.
struct Digits {
    QByteArrayView text;
    qsizetype at = 0;
    // Takes up to count digits, then steps over one separator. On "2024-03-05", next(4) gives 2024
    // and next(2) gives 3, then 5. At the end of the text it gives 0.
    int next(int count)
    {
        int n = 0;
        for (int i = 0; i < count && at < text.size() && text[at] >= '0' && text[at] <= '9'; ++i)
            n = n * 10 + (text[at++] - '0');
        if (at < text.size() && (text[at] < '0' || text[at] > '9'))
            ++at; // the separator
        return n;
    }
};

QDate dateOf(Digits &d)
{
    // Year and month are read in statements of their own because C++ does not fix the order in
    // which arguments are evaluated. A zero date "0000-00-00" comes out as an invalid QDate.
    const int year = d.next(4);
    const int month = d.next(2);
    return QDate(year, month, d.next(2));
}

// Goes on where dateOf() stopped, so the date must have been read from the same Digits first.
QTime timeOf(Digits &d)
{
    const int hour = d.next(2);
    const int minute = d.next(2);
    const int second = d.next(2);
    // The fraction to whole milliseconds, the rest dropped, as the driver takes it.
    int ms = 0;
    // Three places are always counted, a missing digit as 0: ".5" gives 500 and ".250999" gives
    // 250.
    for (int i = 0; i < 3; ++i)
        ms = ms * 10 + (d.at < d.text.size() && d.text[d.at] >= '0' && d.text[d.at] <= '9'
                            ? d.text[d.at++] - '0'
                            : 0);
    return QTime(hour, minute, second, ms);
}

// A date-time as the date value's days, worked out as OleDate::fromDateTime does from the
// driver's date-time of the same cell, without building one.
double daysOf(QByteArrayView text, bool withTime)
{
    Digits d{text};
    const QDate day = dateOf(d);
    if (!day.isValid())
        return 0;
    // Day 0 of the date value is 1899-12-30, so 1900-01-01 is day 2.
    static const qint64 epoch = QDate(1899, 12, 30).toJulianDay();
    const qint64 days = day.toJulianDay() - epoch;
    if (!withTime)
        return double(days);
    const QTime time = timeOf(d);
    const double fraction = double(time.isValid() ? time.msecsSinceStartOfDay() : 0) / 86400000.0;
    // The fraction counts away from zero on both sides of day 0: 1900-01-01 12:00 is 2.5, and
    // 1899-12-29 06:00 is -1.25. An invalid time counts as midnight.
    return days >= 0 ? double(days) + fraction : double(days) - fraction;
}

} // namespace

st_mysql *nativeHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    const QByteArrayView type = handle.isValid() ? handle.typeName() : "";
    // The cast below reads the variant's raw storage, so the type name must first prove that it
    // holds this pointer. The connection stays the driver's and is not to be closed through the
    // handle.
    if (type != "MYSQL*" && type != "st_mysql*")
        throw DbError(DbError::NotConnected, QStringLiteral("数据库连接不是 MariaDB 的连接。"));
    return *static_cast<MYSQL *const *>(handle.constData());
}

// The client library keeps only the latest error of a connection, so this must run before another
// call on it.
DbError nativeError(st_mysql *mysql)
{
    return DbError(int(mysql_errno(mysql)), QString::fromUtf8(mysql_error(mysql)));
}

NativeRows::NativeRows(st_mysql *mysql, const QByteArray &sql)
{
    if (mysql_real_query(mysql, sql.constData(), sql.size()) != 0)
        throw nativeError(mysql);
    // Fetches all rows to the client at once, which makes the row count known here and lets any
    // further results be read below.
    m_result = mysql_store_result(mysql);
    if (!m_result) {
        // No result although the statement has columns means that fetching failed; without columns
        // it is a statement such as an update.
        if (mysql_field_count(mysql) != 0)
            throw nativeError(mysql);
        m_affected = qint64(mysql_affected_rows(mysql)); // a statement without rows
    } else {
        m_rows = qsizetype(mysql_num_rows(m_result));
        m_affected = m_rows;
        const MYSQL_FIELD *fields = mysql_fetch_fields(m_result);
        for (unsigned c = 0; c < mysql_num_fields(m_result); ++c) {
            const MYSQL_FIELD &f = fields[c];
            const QMetaType type = driverType(f);
            // Settled once per column, so that reading a cell needs no look at the server's type.
            Kind kind = Kind::Other;
            switch (type.id()) {
            case QMetaType::QString:
                kind = Kind::Text;
                break;
            case QMetaType::QByteArray:
                kind = Kind::Bytes;
                break;
            case QMetaType::Char:
            case QMetaType::Short:
            case QMetaType::Int:
            case QMetaType::LongLong:
                kind = Kind::Integer;
                break;
            case QMetaType::UChar:
            case QMetaType::UShort:
            case QMetaType::UInt:
            case QMetaType::ULongLong:
                kind = Kind::Unsigned;
                break;
            case QMetaType::Double:
                kind = Kind::Double;
                break;
            case QMetaType::QDate:
                kind = Kind::Date;
                break;
            case QMetaType::QDateTime:
                kind = Kind::DateTime;
                break;
            default:
                break;
            }
            m_columns.append({QString::fromUtf8(f.name, f.name_length), kind, type});
        }
    }
    // A statement that gives more than one result (a procedure's) leaves the rest unread on
    // the connection otherwise; they are not the list's.
    while (mysql_more_results(mysql) && mysql_next_result(mysql) == 0)
        if (MYSQL_RES *more = mysql_store_result(mysql))
            mysql_free_result(more);
}

NativeRows::~NativeRows()
{
    if (m_result)
        mysql_free_result(m_result);
}

// Moves forward only and must succeed before a cell is read. After the last row the row pointer is
// null, and value() then gives an invalid variant.
bool NativeRows::next()
{
    if (!m_result)
        return false;
    m_row = mysql_fetch_row(m_result);
    // The lengths belong to the row just fetched and are needed because a cell of bytes may itself
    // contain zeros.
    m_lengths = m_row ? mysql_fetch_lengths(m_result) : nullptr;
    return m_row != nullptr;
}

// Names and types of the columns only, without values, so it needs no current row.
QSqlRecord NativeRows::record() const
{
    QSqlRecord columns;
    for (const Column &c : m_columns)
        columns.append(QSqlField(c.name, c.type));
    return columns;
}

// A view into the result's buffer, valid only while the result is held. It checks neither row nor
// column, and an SQL null would look like an empty text, so callers test isNull() first.
QByteArrayView NativeRows::cell(int column) const
{
    return QByteArrayView(m_row[column], qsizetype(m_lengths[column]));
}

QVariant NativeRows::value(int column) const
{
    if (column < 0 || column >= m_columns.size() || !m_row)
        return {};
    const Column &c = m_columns.at(column);
    // An SQL null keeps the column's type, unlike the invalid variant given above for a column or
    // row that does not exist.
    if (isNull(column))
        return QVariant(c.type);
    const QByteArrayView text = cell(column);
    switch (c.kind) {
    case Kind::Text:
        return QString::fromUtf8(text);
    case Kind::Bytes:
        return text.toByteArray();
    case Kind::Integer: {
        // Parsed at the widest size, then narrowed to the column's own type, so a TINYINT arrives
        // as a char.
        QVariant v(parsed<qlonglong>(text));
        v.convert(c.type);
        return v;
    }
    case Kind::Unsigned: {
        // Kept apart from the signed case because a value such as 18446744073709551615 does not
        // fit a signed 64-bit integer.
        QVariant v(parsed<qulonglong>(text));
        v.convert(c.type);
        return v;
    }
    case Kind::Double:
        return parsed<double>(text);
    case Kind::Date: {
        Digits d{text};
        return dateOf(d);
    }
    case Kind::DateTime: {
        Digits d{text};
        // The date must be taken first, as timeOf() reads on from the position it leaves.
        const QDate day = dateOf(d);
        return QDateTime(day, timeOf(d));
    }
    case Kind::Other:
        break;
    }
    QVariant v(QString::fromUtf8(text));
    v.convert(c.type);
    return v;
}

// Does the work of value() without building a variant where property and column kinds match. Needs
// a current row and a column in range, which it does not check itself.
void NativeRows::load(const Property &property, Record &record, int column) const
{
    const Column &c = m_columns.at(column);
    if (!isNull(column)) {
        const QByteArrayView text = cell(column);
        switch (property.kind) {
        case qe::Kind::Text:
            if (c.kind == Kind::Text)
                return property.load(record, QString::fromUtf8(text));
            break;
        case qe::Kind::Double:
            if (c.kind == Kind::Integer || c.kind == Kind::Unsigned || c.kind == Kind::Double)
                return property.load(record, parsed<double>(text));
            break;
        case qe::Kind::Int16:
        case qe::Kind::Int32:
            // Unsigned columns are not taken here and go through value() instead.
            if (c.kind == Kind::Integer)
                return property.load(record, parsed<qlonglong>(text));
            break;
        case qe::Kind::Date:
            // The days of the date value: what the driver's date or date-time would give.
            if (c.kind == Kind::Date || c.kind == Kind::DateTime)
                return property.load(record, daysOf(text, c.kind == Kind::DateTime));
            break;
        default:
            break;
        }
    }
    // Nulls and the remaining pairs, such as a text column for a number property, arrive here as a
    // variant.
    property.load(record, value(column));
}

} // namespace qe::db
