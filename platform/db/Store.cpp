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

QString Row::text(QStringView column, const QString &whenNull) const
{
    return isNull(column) ? whenNull : text(column);
}

qint16 Row::int16(QStringView column, qint16 whenNull) const
{
    return isNull(column) ? whenNull : int16(column);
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

void Row::fillStrict(Record &record) const
{
    const QSqlRecord columns = m_query.record();
    for (const Property &p : record.recordType().properties()) {
        if (!p.hasColumn())
            continue;
        const int i = columns.indexOf(p.columnName());
        if (i < 0)
            continue;
        if (m_query.isNull(i))
            throw DbError::invalidUseOfNull();
        p.load(record, m_query.value(i));
    }
}

void Row::fillStrict(Record &record, std::initializer_list<const char *> properties) const
{
    for (const char *name : properties) {
        const Property *p = record.recordType().property(QLatin1StringView(name));
        Q_ASSERT_X(p && p->hasColumn(), "Row::fillStrict", name);
        const QVariant v = value(p->columnName());
        if (v.isNull())
            throw DbError::invalidUseOfNull();
        p->load(record, v);
    }
}

bool Cursor::next()
{
    if (QSqlQuery::next())
        return true;
    if (lastError().isValid())
        throw DbError::fromSql(lastError());
    return false;
}

Store::Store()
{
    m_connection.Open();
}

Store::Store(const Trap &openTrap)
{
    try {
        m_connection.Open();
    } catch (const DbError &e) {
        report(openTrap, e);
    }
}

QString likeContains(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('%'), QLatin1String("\\%"))
        .replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

void Conditions::add(const QString &condition, const Params &values)
{
    m_parts << condition;
    m_params << values;
}

void Conditions::contains(const QString &column, const QString &text)
{
    if (!text.isEmpty())
        add(column + QStringLiteral(" like ?"), {likeContains(text)});
}

Statement Conditions::appliedTo(const QString &select) const
{
    if (m_parts.isEmpty())
        return {select, {}};
    return {select + QStringLiteral(" where ") + m_parts.join(QStringLiteral(" and ")), m_params};
}

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;
    return text.mid(begin, end - begin);
}

namespace {

bool storableDate(const QDateTime &dt)
{
    return dt.isValid() && dt.date().year() >= 1000 && dt.date().year() <= 9999;
}

} // namespace

Cursor Store::exec(const QSqlDatabase &db, const Statement &statement)
{
    Cursor q(db);
    q.setForwardOnly(true);
    if (!q.prepare(statement.sql))
        throw DbError::fromSql(q.lastError());
    for (const QVariant &v : statement.params) {
        // A text or byte array never put is empty, not a null: the driver would send a null
        // QString or QByteArray as NULL.
        if (v.metaType().id() == QMetaType::QString && v.toString().isNull())
            q.addBindValue(QStringLiteral(""));
        else if (v.metaType().id() == QMetaType::QDateTime && !storableDate(v.toDateTime()))
            // The server would store some other date in its place.
            throw DbError(
                1292,
                QStringLiteral("日期超出允许的范围：%1").arg(v.toDateTime().toString(Qt::ISODate)));
        else if (v.metaType().id() == QMetaType::QByteArray && v.toByteArray().isNull())
            q.addBindValue(QByteArray(""));
        else
            q.addBindValue(v);
    }
    if (!q.exec())
        throw DbError::fromSql(q.lastError());
    return q;
}

void Store::report(const Trap &trap, const DbError &error)
{
    if (!trap.shown)
        return;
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
        Cursor q = exec(select);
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

qint16 Store::writeUnlessTaken(qint16 takenCode, const std::function<void()> &write)
{
    try {
        write();
    } catch (const DbError &e) {
        if (e.isDuplicateKey())
            return takenCode;
        throw;
    }
    return 1;
}

qint16 Store::statementUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        exec(update);
        return 1;
    });
}

namespace {

// The change of the first row an update matches, as a cursor positioned on it changes it.
Statement firstRowOf(const Statement &update)
{
    return {update.sql + QStringLiteral(" LIMIT 1"), update.params};
}

} // namespace

void Store::updateFirst(const Statement &update)
{
    if (exec(firstRowOf(update)).numRowsAffected() < 1)
        throw DbError::noCurrentRow();
}

qint16 Store::cursorUpdate(const Statement &update, qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        updateFirst(update);
        return 1;
    });
}

qint16 Store::cursorUpdateTested(const Statement &update, qint16 noneCode, qint16 errorCode,
                                 const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        return exec(firstRowOf(update)).numRowsAffected() > 0 ? 1 : noneCode;
    });
}

qint16 Store::guardedUpdate(const std::optional<Statement> &lookup, const Statement &update,
                            qint16 errorCode, const Trap &trap, qint16 existsCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        Transaction tx(database());
        if (lookup && exec(*lookup).next())
            return existsCode;
        updateFirst(update);
        tx.commit();
        return 1;
    });
}

namespace {

// The delete of the first row matching a condition, as a cursor positioned on it deletes.
Statement deleteFirstOf(const QString &table, const Statement &condition)
{
    return {QStringLiteral("DELETE FROM %1 WHERE %2 LIMIT 1").arg(table, condition.sql),
            condition.params};
}

} // namespace

qint16 Store::cursorDelete(const QString &table, const Statement &condition, qint16 errorCode,
                           const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        if (exec(deleteFirstOf(table, condition)).numRowsAffected() < 1)
            throw DbError::noCurrentRow();
        return 1;
    });
}

qint16 Store::cursorDeleteTested(const QString &table, const Statement &condition, qint16 noneCode,
                                 qint16 errorCode, const Trap &trap)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        return exec(deleteFirstOf(table, condition)).numRowsAffected() > 0 ? 1 : noneCode;
    });
}

qint16 Store::cursorDeleteEvery(const QString &table, const Statement &condition, qint16 errorCode,
                                const Trap &trap, qint16 noneCode)
{
    return trapped(trap, errorCode, [&]() -> qint16 {
        const Cursor q = exec({QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, condition.sql),
                               condition.params});
        return q.numRowsAffected() > 0 ? 1 : noneCode;
    });
}

bool Store::limitedByDataRights(const QString &kind, const QString &userId)
{
    return exec({QStringLiteral("select 1 from t_dataright where F_ModuleID = ? and F_UserID = ? "
                                "limit 1"),
                 {kind, userId}})
        .next();
}

Statement selectWithinDataRights(bool limited, const QString &kind, const QString &table,
                                 const QString &keyColumn, const QString &userId)
{
    if (!limited)
        return {QStringLiteral("select t.* from %1 t").arg(table)};
    return {QStringLiteral("select t.* from %1 t join t_dataright r on r.F_ModuleID = ? "
                           "and r.F_RightID = t.%2 and r.F_UserID = ?")
                .arg(table, keyColumn),
            {kind, userId}};
}

Statement Store::selectWithinDataRights(const QString &kind, const QString &table,
                                        const QString &keyColumn, const QString &userId)
{
    return qe::db::selectWithinDataRights(limitedByDataRights(kind, userId), kind, table, keyColumn,
                                          userId);
}

namespace {

// Every property of the record that has a column, in declaration order.
QList<const Property *> columnsOf(const Record &record)
{
    QList<const Property *> chosen;
    for (const Property &p : record.recordType().properties())
        if (p.hasColumn())
            chosen << &p;
    return chosen;
}

// The named properties, each of which must have a column.
QList<const Property *> columnsOf(const Record &record,
                                  std::initializer_list<const char *> properties)
{
    QList<const Property *> chosen;
    for (const char *name : properties) {
        const Property *p = record.recordType().property(QLatin1StringView(name));
        Q_ASSERT_X(p && p->hasColumn(), "Store: no column for", name);
        chosen << p;
    }
    return chosen;
}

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

Statement updateFor(const QString &table, const Record &record,
                    const QList<const Property *> &properties, const Statement &condition)
{
    QStringList assignments;
    Statement s;
    for (const Property *p : properties) {
        assignments << p->columnName() + QStringLiteral(" = ?");
        s.params << p->store(record);
    }
    s.sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(table, assignments.join(QStringLiteral(", ")), condition.sql);
    s.params << condition.params;
    return s;
}

} // namespace

Statement Store::insertOf(const QString &table, const Record &record,
                          std::initializer_list<const char *> properties)
{
    return insertFor(table, record, columnsOf(record, properties));
}

Statement Store::insertOf(const QString &table, const Record &record)
{
    return insertFor(table, record, columnsOf(record));
}

Statement Store::updateOf(const QString &table, const Record &record, const Statement &condition)
{
    return updateFor(table, record, columnsOf(record), condition);
}

Statement Store::updateOf(const QString &table, const Record &record,
                          std::initializer_list<const char *> properties,
                          const Statement &condition)
{
    return updateFor(table, record, columnsOf(record, properties), condition);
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
