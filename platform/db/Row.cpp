/*
 * Reads the cursor's current row by column name and copies it into records. The single reads go
 * through value(), which finds the column and throws when the result lacks it, and then convert
 * with the functions of kinds. fillAll() walks the record type's properties and passes over those
 * the result has no column for, while fillNamed() insists on each name it is given. The row refers
 * to the cursor and holds no data itself, so its reads follow the cursor when that moves.
 */
#include "Row.h"

#include "DbError.h"
#include "NativeRows.h"
#include "platform/runtime/Kinds.h"
#include "platform/runtime/Record.h"

namespace qe::db {

QVariant Row::value(QStringView column) const
{
    const int i = m_cursor.indexOf(column);
    if (i < 0)
        throw DbError(0, QStringLiteral("查询结果中没有字段 %1").arg(column));
    return m_cursor.value(i);
}

bool Row::isNull(QStringView column) const
{
    // A column the result lacks throws here too; it does not count as null.
    return value(column).isNull();
}

QString Row::text(QStringView column) const
{
    return kinds::textFromDb(value(column));
}

double Row::number(QStringView column) const
{
    return kinds::doubleFromDb(value(column));
}

OleDate Row::date(QStringView column) const
{
    return kinds::dateFromDb(value(column));
}

qint16 Row::int16(QStringView column) const
{
    return qint16(kinds::integerFromDb(value(column)));
}

qint32 Row::int32(QStringView column) const
{
    return qint32(kinds::integerFromDb(value(column)));
}

QString Row::text(QStringView column, const QString &whenNull) const
{
    // Null is tested first: the plain read turns it into the empty value, which could not be told
    // from a stored one.
    return isNull(column) ? whenNull : text(column);
}

qint16 Row::int16(QStringView column, qint16 whenNull) const
{
    return isNull(column) ? whenNull : int16(column);
}

void Row::fill(Record &record) const
{
    fillAll(record, false);
}

void Row::fill(Record &record, std::initializer_list<const char *> properties) const
{
    fillNamed(record, properties, false);
}

void Row::fillStrict(Record &record) const
{
    fillAll(record, true);
}

void Row::fillStrict(Record &record, std::initializer_list<const char *> properties) const
{
    fillNamed(record, properties, true);
}

void Row::fillAll(Record &record, bool strict) const
{
    const std::span<const Property> properties = record.recordType().properties();
    // One index for each property in the same order, so columns[k] belongs to properties[k]; a
    // negative one means the result has no such column.
    const QList<int> &columns = m_cursor.columnsOf(record.recordType());
    const NativeRows *native = m_cursor.nativeRows();
    for (size_t k = 0; k < properties.size(); ++k) {
        const int i = columns[qsizetype(k)];
        if (i < 0)
            continue;
        if (native && !strict) {
            // Straight from the cell, without a value in between where the kinds allow.
            native->load(properties[k], record, i);
            continue;
        }
        // Reached by a strict copy or when the cursor has no native rows. The null test comes
        // before load(), which would accept the null.
        const QVariant v = m_cursor.value(i);
        if (strict && v.isNull())
            throw DbError::invalidUseOfNull();
        properties[k].load(record, v);
    }
}

void Row::fillNamed(Record &record, std::initializer_list<const char *> properties,
                    bool strict) const
{
    for (const char *name : properties) {
        // A property without a column throws here, a column missing from the result in value();
        // properties earlier in the list are filled by then.
        const Property &p = columnProperty(record, name);
        const QVariant v = value(p.columnName());
        if (strict && v.isNull())
            throw DbError::invalidUseOfNull();
        p.load(record, v);
    }
}

const Property &columnProperty(const Record &record, const char *name)
{
    const Property *p = record.recordType().property(QLatin1StringView(name));
    if (!p || !p->hasColumn())
        throw DbError(DbError::BadStatement, QStringLiteral("记录 %1 没有存于数据库的属性 %2")
                                                 .arg(record.recordType().className(),
                                                      QLatin1StringView(name)));
    return *p;
}

} // namespace qe::db
