#include "Store.h"

#include "platform/runtime/Kinds.h"

namespace qe::db {

QString valueTooLongText()
{
    return QStringLiteral("你输入的内容超过了允许长度，请检查");
}

QVariant Row::value(QStringView column) const
{
    const int i = m_query.record().indexOf(column.toString());
    if (i < 0)
        throw DbError(0, QStringLiteral("查询结果中没有字段 %1").arg(column));
    return m_query.value(i);
}

bool Row::isNull(QStringView column) const
{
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

void Row::fill(Record &record) const
{
    const QSqlRecord columns = m_query.record();
    for (const Property &p : record.recordType().properties()) {
        if (!p.hasColumn())
            continue;
        const int i = columns.indexOf(p.columnName());
        if (i >= 0)
            p.load(record, m_query.value(i));
    }
}

void Row::fill(Record &record, std::initializer_list<const char *> properties) const
{
    for (const char *name : properties) {
        const Property *p = record.recordType().property(QLatin1StringView(name));
        Q_ASSERT_X(p && p->hasColumn(), "Row::fill", name);
        p->load(record, value(p->columnName()));
    }
}

Store::Store()
{
    m_connection.Open();
}

QSqlQuery Store::exec(const Statement &statement)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (!q.prepare(statement.sql))
        throw DbError::fromSql(q.lastError());
    for (const QVariant &v : statement.params)
        q.addBindValue(v);
    if (!q.exec())
        throw DbError::fromSql(q.lastError());
    return q;
}

void Store::report(const Trap &trap, const DbError &error)
{
    const QString text =
        trap.lengthMessage && error.isValueTooLong() ? valueTooLongText() : error.text();
    ui::msgBox(text, ui::Buttons::Ok, trap.icon, trap.title);
}

qint16 Store::trapped(const Trap &trap, qint16 errorCode, const std::function<qint16()> &work)
{
    try {
        return work();
    } catch (const DbError &e) {
        report(trap, e);
        return errorCode;
    }
}

qint16 Store::readRecord(const Statement &select, const std::function<void(const Row &)> &copy,
                         qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        QSqlQuery q = exec(select);
        if (!q.next())
            return 0;
        copy(Row(q));
        return 1;
    });
}

qint16 Store::guardedAdd(const Statement &lookup, const Statement &insert, qint16 errorCode,
                         const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        if (exec(lookup).next())
            return existsCode;
        exec(insert);
        return 1;
    });
}

qint16 Store::statementUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        exec(update);
        return 1;
    });
}

qint16 Store::cursorUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        Statement first = update;
        first.sql += QStringLiteral(" LIMIT 1");
        if (exec(first).numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 1;
    });
}

qint16 Store::cursorDelete(const QString &table, const Statement &condition, qint16 errorCode,
                           const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        const Statement del{QStringLiteral("DELETE FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql),
                            condition.params};
        if (exec(del).numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 1;
    });
}

qint16 Store::cursorDeleteEvery(const QString &table, const Statement &condition,
                                qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        exec({QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition.sql), condition.params});
        return 1;
    });
}

namespace {

Statement insertFor(const QString &table, const Record &record,
                    const QList<const Property *> &properties)
{
    QStringList columns;
    QStringList marks;
    Statement s;
    for (const Property *p : properties) {
        columns << p->columnName();
        marks << QStringLiteral("?");
        s.params << p->store(record);
    }
    s.sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    return s;
}

} // namespace

Statement Store::insertOf(const QString &table, const Record &record,
                          std::initializer_list<const char *> properties)
{
    QList<const Property *> chosen;
    for (const char *name : properties) {
        const Property *p = record.recordType().property(QLatin1StringView(name));
        Q_ASSERT_X(p && p->hasColumn(), "Store::insertOf", name);
        chosen << p;
    }
    return insertFor(table, record, chosen);
}

Statement Store::insertOf(const QString &table, const Record &record)
{
    QList<const Property *> chosen;
    for (const Property &p : record.recordType().properties())
        if (p.hasColumn())
            chosen << &p;
    return insertFor(table, record, chosen);
}

Store::Transaction::Transaction(QSqlDatabase db) : m_db(std::move(db))
{
    if (!m_db.transaction())
        throw DbError::fromSql(m_db.lastError());
    m_open = true;
}

Store::Transaction::~Transaction()
{
    if (m_open)
        m_db.rollback();
}

void Store::Transaction::commit()
{
    if (!m_db.commit())
        throw DbError::fromSql(m_db.lastError());
    m_open = false;
}

} // namespace qe::db
