#include "KeyedTableStore.h"

#include "platform/db/DocumentNumbers.h"

namespace suitestore {

using qe::Record;
using qe::db::Conditions;
using qe::db::Statement;
using qe::db::Trap;

Statement KeyedTableBase::keyCondition(const Record &record, size_t keyColumns) const
{
    QStringList parts;
    Statement condition;
    for (size_t k = 0; k < keyColumns; ++k) {
        const qe::Property &p = qe::db::columnProperty(record, m_table.key[k]);
        parts << p.columnName() + QStringLiteral(" = ?");
        condition.params << p.store(record);
    }
    condition.sql = parts.join(QStringLiteral(" and "));
    return condition;
}

QString KeyedTableBase::orderByKey() const
{
    QStringList columns;
    for (const char *name : m_table.key)
        columns << QStringLiteral("F_") + QLatin1StringView(name);
    return QStringLiteral(" order by ") + columns.join(QStringLiteral(", "));
}

Statement KeyedTableBase::selectByKey(const Record &record, size_t keyColumns) const
{
    Conditions filter;
    const Statement key = keyCondition(record, keyColumns);
    filter.add(key.sql, key.params);
    return selectWhere(filter);
}

Statement KeyedTableBase::selectWhere(const Conditions &filter) const
{
    Statement select = filter.appliedTo(QStringLiteral("select * from ") + m_table.name);
    select.sql += orderByKey();
    return select;
}

qint16 KeyedTableBase::addRow(const Record &entity, const Trap &trap)
{
    const Statement key = keyCondition(entity, m_table.key.size());
    return guardedAdd(
        {QStringLiteral("select 1 from %1 where %2").arg(m_table.name, key.sql), key.params},
        insertOf(m_table.name, entity), 2, trap, m_table.existsCode);
}

qint16 KeyedTableBase::addRefusingTaken(const Record &entity)
{
    return qe::db::trapped(Trap::error(), 2, [&]() -> qint16 {
        const qint16 added = addRow(entity);
        if (added != m_table.existsCode)
            return added;
        // Told as the server tells a duplicate: the key's values joined by '-'.
        QStringList values;
        for (const char *name : m_table.key) {
            const QVariant value = qe::db::columnProperty(entity, name).store(entity);
            values << (value.typeId() == QMetaType::Double
                           ? QString::number(qe::db::exactNumber(value.toDouble()))
                           : value.toString());
        }
        throw qe::db::DbError(1062, QStringLiteral("Duplicate entry '%1' for key 'PRIMARY'")
                                        .arg(values.join(QLatin1Char('-'))));
    });
}

qint16 KeyedTableBase::updateRow(const Record &entity, const Trap &trap)
{
    const Statement key = keyCondition(entity, m_table.key.size());
    Statement update;
    if (m_table.updated.empty()) {
        update = updateOf(m_table.name, entity, key);
    } else {
        QStringList assignments;
        for (const char *name : m_table.updated) {
            const qe::Property &p = qe::db::columnProperty(entity, name);
            assignments << p.columnName() + QStringLiteral(" = ?");
            update.params << p.store(entity);
        }
        update.sql = QStringLiteral("update %1 set %2 where %3")
                         .arg(m_table.name, assignments.join(QStringLiteral(", ")), key.sql);
        update.params << key.params;
    }
    return cursorUpdateTested(update, 0, 2, trap);
}

qint16 KeyedTableBase::deleteRows(const Record &entity)
{
    return cursorDeleteEvery(m_table.name, keyCondition(entity, m_table.key.size()), 2,
                             Trap::plain(), 1);
}

} // namespace suitestore
