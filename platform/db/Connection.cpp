#include "Connection.h"

#include "Cursor.h"
#include "DbError.h"
#include "NativeRows.h"
#include "Trap.h"
#include "platform/runtime/OleDate.h"
#include "platform/ui/MessageBox.h"

#include <QDateTime>
#include <QSqlQuery>

#include <cmath>
#include <memory>
#include <optional>

namespace qe::db {

namespace {

struct ThreadConnections {
    std::unique_ptr<Connection> company;
    std::unique_ptr<Connection> pictures;
    // Messages raised while a transaction of the thread is open wait for its end.
    std::optional<ui::MessageHold> hold;
};

thread_local ThreadConnections threadConnections;

// Statement texts kept per connection before the list starts over; a program runs a few
// hundred different statements.
constexpr qsizetype preparedLimit = 4096;

// Where the '?' placeholders of a statement stand: outside quoted texts, quoted names and
// comments.
QList<qsizetype> placeholdersOf(const QString &sql)
{
    QList<qsizetype> marks;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`') {
            for (++i; i < n; ++i) {
                if (sql.at(i) == u'\\' && c != u'`') {
                    ++i;
                } else if (sql.at(i) == c) {
                    if (i + 1 < n && sql.at(i + 1) == c)
                        ++i; // a doubled quote stands for itself
                    else
                        break;
                }
            }
        } else if (c == u'#' || (c == u'-' && sql.mid(i, 3) == u"-- ")) {
            while (i < n && sql.at(i) != u'\n')
                ++i;
        } else if (c == u'/' && i + 1 < n && sql.at(i + 1) == u'*') {
            const qsizetype end = sql.indexOf(u"*/", i + 2);
            i = end < 0 ? n : end + 1;
        } else if (c == u'?') {
            marks << i;
        }
    }
    return marks;
}

// The escape a quoted text writes for a character; none for a character that stands for
// itself.
QStringView escapeOf(QChar c)
{
    switch (c.unicode()) {
    case u'\\':
        return u"\\\\";
    case u'\'':
        return u"\\'";
    case 0:
        return u"\\0";
    case u'\n':
        return u"\\n";
    case u'\r':
        return u"\\r";
    case 0x1a:
        return u"\\Z";
    default:
        return {};
    }
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'\'';
    for (const QChar c : text) {
        const QStringView escape = escapeOf(c);
        if (escape.isNull())
            out += c;
        else
            out += escape;
    }
    out += u'\'';
    return out;
}

bool storableYear(int year)
{
    return year >= 1000 && year <= 9999;
}

DbError dateOutOfRange(const QString &value)
{
    // The server would store some other date in its place.
    return DbError(1292, QStringLiteral("日期超出允许的范围：%1").arg(value));
}

// The value as a literal of its own type: texts quoted with every special character escaped,
// numbers as numbers (a double in exponent form, which the server reads as a double, not as
// an exact decimal), dates as typed date literals.
QString literalOf(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return QStringLiteral("NULL");
    case QMetaType::QString:
        // A text never put is empty, not a null.
        return quoted(v.toString());
    case QMetaType::QByteArray: {
        const QByteArray bytes = v.toByteArray();
        if (bytes.isEmpty())
            return QStringLiteral("''");
        return QStringLiteral("X'") + QString::fromLatin1(bytes.toHex()) + u'\'';
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
        return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UChar:
        return v.isNull() ? QStringLiteral("NULL") : QString::number(v.toULongLong());
    case QMetaType::Double:
    case QMetaType::Float: {
        if (v.isNull())
            return QStringLiteral("NULL");
        const double d = v.toDouble();
        if (!std::isfinite(d))
            throw DbError(DbError::BadStatement, QStringLiteral("数值无效：%1").arg(d));
        return QString::number(d, 'e', 16);
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (!dt.isValid() || !storableYear(dt.date().year()))
            throw dateOutOfRange(dt.toString(Qt::ISODate));
        return QStringLiteral("TIMESTAMP'%1'").arg(dt.toString(u"yyyy-MM-dd HH:mm:ss.zzz"));
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        if (!d.isValid() || !storableYear(d.year()))
            throw dateOutOfRange(d.toString(Qt::ISODate));
        return QStringLiteral("DATE'%1'").arg(d.toString(u"yyyy-MM-dd"));
    }
    case QMetaType::QTime:
        return QStringLiteral("TIME'%1'").arg(v.toTime().toString(u"HH:mm:ss.zzz"));
    default:
        // A record's date value: the date and time it stands for.
        if (v.metaType() == QMetaType::fromType<OleDate>())
            return literalOf(v.value<OleDate>().toDateTime());
        if (v.canConvert<QString>())
            return quoted(v.toString());
        throw DbError(DbError::BadStatement,
                      QStringLiteral("无法写入语句的值类型：%1").arg(QLatin1StringView(v.typeName())));
    }
}

// A statement that changes nothing, so one that met a lost connection may run again on the
// connection opened anew.
bool changesNothing(const QString &sql)
{
    const QString head = sql.trimmed().left(20).toLower();
    return head.startsWith(u"select") || head.startsWith(u"show") ||
           head.startsWith(u"start transaction");
}

} // namespace

Connection::Connection(Database which) : m_which(which) {}

Connection::~Connection()
{
    closeDatabase(m_db);
}

Connection &Connection::ofThread(Database which)
{
    std::unique_ptr<Connection> &slot =
        which == Database::Company ? threadConnections.company : threadConnections.pictures;
    if (!slot)
        slot.reset(new Connection(which));
    return *slot;
}

Connection *Connection::owning(const QSqlDatabase &db)
{
    for (Connection *c : {threadConnections.company.get(), threadConnections.pictures.get()})
        if (c && c->m_db.isValid() && c->m_db.connectionName() == db.connectionName())
            return c;
    return nullptr;
}

void Connection::closeThreadConnections()
{
    if (threadInTransaction())
        throw DbError(DbError::NotConnected, QStringLiteral("事务尚未结束，不能关闭数据库连接。"));
    for (Connection *c : {threadConnections.company.get(), threadConnections.pictures.get()})
        if (c)
            c->drop();
    ConnectionSettings::forget();
}

bool Connection::threadInTransaction()
{
    for (Connection *c : {threadConnections.company.get(), threadConnections.pictures.get()})
        if (c && c->inTransaction())
            return true;
    return false;
}

void Connection::markThreadFailed()
{
    for (Connection *c : {threadConnections.company.get(), threadConnections.pictures.get()})
        if (c)
            c->markFailed();
}

void Connection::open()
{
    if (isOpen())
        return;
    if (inTransaction())
        throw DbError(2013, QStringLiteral("与数据库服务器的连接在操作中断开，本次操作已撤销。"));
    const ConnectionSettings settings = ConnectionSettings::ofSession();
    m_db = openDatabase(m_which == Database::Company ? settings : settings.pictures());
}

QSqlDatabase Connection::database()
{
    open();
    return m_db;
}

void Connection::drop()
{
    closeDatabase(m_db);
}

QString Connection::render(const Statement &statement)
{
    if (statement.params.isEmpty())
        return statement.sql;
    auto found = m_prepared.constFind(statement.sql);
    if (found == m_prepared.cend()) {
        if (m_prepared.size() >= preparedLimit)
            m_prepared.clear();
        found = m_prepared.insert(statement.sql, placeholdersOf(statement.sql));
    }
    const QList<qsizetype> &marks = *found;
    if (marks.size() != statement.params.size())
        throw DbError(DbError::BadStatement,
                      QStringLiteral("语句有 %1 个参数位置，却给了 %2 个值：%3")
                          .arg(marks.size())
                          .arg(statement.params.size())
                          .arg(statement.sql));
    QString sql;
    sql.reserve(statement.sql.size() + 16 * marks.size());
    qsizetype from = 0;
    for (qsizetype k = 0; k < marks.size(); ++k) {
        sql += QStringView(statement.sql).mid(from, marks[k] - from);
        sql += literalOf(statement.params[k]);
        from = marks[k] + 1;
    }
    sql += QStringView(statement.sql).mid(from);
    return sql;
}

bool Connection::mayRunAgain(const DbError &e, int attempt, const QString &sql)
{
    if (inTransaction() && (e.isConnectionLost() || e.isRetriable()))
        m_failed = true; // the server has undone the transaction
    if (!e.isConnectionLost())
        return false;
    const bool again =
        !inTransaction() && attempt == 1 && (e.number() == 2006 || changesNothing(sql));
    drop();
    return again;
}

QSqlQuery Connection::run(const QString &sql)
{
    for (int attempt = 1;; ++attempt) {
        open();
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        if (q.exec(sql))
            return q;
        const DbError e = DbError::fromSql(q.lastError());
        if (!mayRunAgain(e, attempt, sql))
            throw e;
    }
}

Cursor Connection::exec(const Statement &statement)
{
    return Cursor(run(render(statement)));
}

Cursor Connection::execList(const Statement &statement)
{
    const QString sql = render(statement);
    const QByteArray text = sql.toUtf8();
    for (int attempt = 1;; ++attempt) {
        open();
        try {
            return Cursor(std::make_shared<NativeRows>(nativeHandle(m_db), text));
        } catch (const DbError &e) {
            if (!mayRunAgain(e, attempt, sql))
                throw;
        }
    }
}

void Connection::begin()
{
    if (m_depth == 0) {
        run(QStringLiteral("START TRANSACTION"));
        m_failed = false;
        if (!threadConnections.hold)
            threadConnections.hold.emplace();
    }
    ++m_depth;
}

void Connection::commit()
{
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    if (m_failed)
        throw DbError::rolledBack();
    if (m_which == Database::Company && firstRunFailsAtCommit())
        throw DbError(1213, QStringLiteral("测试：首次运行在提交时按死锁失败"));
    run(QStringLiteral("COMMIT"));
    leave();
}

void Connection::rollback()
{
    if (m_depth > 1) {
        m_failed = true;
        --m_depth;
        return;
    }
    if (isOpen()) {
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("ROLLBACK")))
            drop(); // a connection that cannot roll back is not used again as it is
    }
    // What the transaction reported done is undone with it.
    if (threadConnections.hold)
        threadConnections.hold->discardReportsOfDone();
    leave();
}

void Connection::leave()
{
    m_depth = 0;
    m_failed = false;
    if (!threadInTransaction())
        threadConnections.hold.reset();
}

void Connection::markFailed()
{
    if (inTransaction())
        m_failed = true;
}

} // namespace qe::db
