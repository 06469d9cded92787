/*
 * Finds a record's row by one equality per key property, in a locking select on the thread's
 * connection.
 */
#include "RecordSource.h"

#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"

namespace frame {

bool storedNow(const QString &table, const qe::Record &record, const QStringList &keyProperties)
{
    QStringList conditions;
    QVariantList values;
    for (const QString &name : keyProperties) {
        const qe::Property *property = record.recordType().property(name);
        Q_ASSERT(property && property->hasColumn());
        // Conditions and values grow in step, so the nth placeholder takes the nth value;
        // keyProperties must name at least one property, or the where clause stays empty.
        conditions.append(property->columnName() + QStringLiteral(" = ?"));
        values.append(property->store(record));
    }
    return qe::db::Connection::ofThread()
        .exec({QStringLiteral("select 1 from %1 where %2 for update")
                   .arg(table, conditions.join(QStringLiteral(" and "))),
               values})
        .next();
}

} // namespace frame
