#include "QueryRunner.h"

#include "Connection.h"
#include "ConnectionSettings.h"
#include "Cursor.h"
#include "NativeRows.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QThread>

#include <mysql.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <string_view>

namespace qe::db {

struct QueryRunner::Run {
    std::atomic<bool> cancelled = false;
    std::atomic<qint64> connectionId = 0;
    int delivered = 0; // rows handed on, counted on the runner's thread
    // Batches handed over and not yet taken: the worker waits while two are, so the runner's
    // thread never meets a pile of them in one turn of its event loop.
    QSemaphore room{2};
};

namespace {

using namespace std::string_view_literals;

// How a column's values are written as text.
enum class CellKind { Text, Number, Double, Date, DateTime };

CellKind kindOf(enum_field_types type)
{
    switch (type) {
    case MYSQL_TYPE_FLOAT:
    case MYSQL_TYPE_DOUBLE:
        return CellKind::Double;
    case MYSQL_TYPE_TINY:
    case MYSQL_TYPE_SHORT:
    case MYSQL_TYPE_LONG:
    case MYSQL_TYPE_INT24:
    case MYSQL_TYPE_LONGLONG:
    case MYSQL_TYPE_DECIMAL:
    case MYSQL_TYPE_NEWDECIMAL:
    case MYSQL_TYPE_YEAR:
        return CellKind::Number;
    case MYSQL_TYPE_DATE:
    case MYSQL_TYPE_NEWDATE:
        return CellKind::Date;
    case MYSQL_TYPE_DATETIME:
    case MYSQL_TYPE_TIMESTAMP:
        return CellKind::DateTime;
    default:
        return CellKind::Text;
    }
}

constexpr std::string_view emptyDate = "1899-12-30"sv;

void appendLatin1(QString &to, std::string_view text)
{
    to.append(QLatin1StringView(text.data(), qsizetype(text.size())));
}

// Room for `more` characters, the buffer growing by doubling so a batch's text is copied a
// few times at most.
void makeRoom(QString &to, qsizetype more)
{
    if (to.capacity() < to.size() + more)
        to.reserve(std::max(to.size() + more, 2 * to.capacity()));
}

// A value as the server sent it over the text protocol, written as the report shows it.
void appendCell(QString &to, CellKind kind, std::string_view value, QStringDecoder &utf8)
{
    switch (kind) {
    case CellKind::Double: {
        // The general form with 15 significant digits, as the program writes every double.
        double number = 0;
        const char *end = value.data() + value.size();
        if (std::from_chars(value.data(), end, number).ec == std::errc()) {
            char spelled[32];
            const auto written = std::to_chars(spelled, spelled + sizeof spelled, number,
                                               std::chars_format::general, 15);
            appendLatin1(to, std::string_view(spelled, written.ptr));
            return;
        }
        break;
    }
    case CellKind::Date:
        // The empty date shows as its time of day alone, midnight.
        if (value == emptyDate) {
            appendLatin1(to, "00:00:00"sv);
            return;
        }
        break;
    case CellKind::DateTime: {
        const std::string_view day = value.substr(0, emptyDate.size());
        const std::string_view time =
            value.size() > day.size() + 1 ? value.substr(day.size() + 1) : std::string_view();
        const bool midnight = time.find_first_not_of("0:."sv) == std::string_view::npos;
        // The empty date shows its time of day alone, midnight too.
        if (day == emptyDate) {
            appendLatin1(to, midnight ? "00:00:00"sv : time);
            return;
        }
        if (midnight) {
            appendLatin1(to, day);
            return;
        }
        break;
    }
    case CellKind::Text:
        if (std::any_of(value.begin(), value.end(), [](char c) { return c & 0x80; })) {
            makeRoom(to, utf8.requiredSpace(qsizetype(value.size())));
            QChar *end = utf8.appendToBuffer(to.data() + to.size(),
                                             QByteArrayView(value.data(), value.size()));
            to.resize(end - to.constData());
            return;
        }
        break;
    case CellKind::Number:
        break;
    }
    appendLatin1(to, value);
}

// The worker's side of a run: it opens its connection, makes its id known for a cancel, runs
// the statement unbuffered and reads the rows as they come, handing them on in batches that
// grow from a few rows (the first ones show at once) to thousands (few hand-overs); a batch
// also goes when rows come slowly.
template <class Columns, class Rows>
void fetchRows(const QString &sql, std::atomic<bool> &cancelled, std::atomic<qint64> &connectionId,
               const Columns &columnsKnown, const Rows &rowsArrived)
{
    QSqlDatabase db = openDatabase(ConnectionSettings::ofSession());
    const auto closing = qScopeGuard([&db] { closeDatabase(db); });
    {
        QSqlQuery id(db);
        if (!id.exec(QStringLiteral("select connection_id()")) || !id.next())
            throw DbError::fromSql(id.lastError());
        connectionId = id.value(0).toLongLong();
    }
    if (cancelled)
        return;
    MYSQL *mysql = nativeHandle(db);
    const QByteArray statement = sql.toUtf8();
    if (mysql_real_query(mysql, statement.constData(), statement.size()) != 0)
        throw nativeError(mysql);
    MYSQL_RES *result = mysql_use_result(mysql);
    if (!result) {
        if (mysql_field_count(mysql) == 0)
            return; // a statement without rows
        throw nativeError(mysql);
    }
    const auto freeing = qScopeGuard([result] { mysql_free_result(result); });

    const int columns = int(mysql_num_fields(result));
    const MYSQL_FIELD *fields = mysql_fetch_fields(result);
    ResultColumns names;
    QList<CellKind> kinds;
    for (int c = 0; c < columns; ++c) {
        names.names << QString::fromUtf8(fields[c].name, fields[c].name_length);
        kinds << kindOf(fields[c].type);
        names.numeric << (kinds.last() == CellKind::Number || kinds.last() == CellKind::Double);
    }
    columnsKnown(std::move(names));

    constexpr int firstBatch = 64;
    constexpr int largestBatch = 65536; // cells: a batch the GUI thread appends in a few ms
    constexpr int slowRowsMs = 100;
    QStringDecoder utf8(QStringDecoder::Utf8);
    TextRows batch{columns, {}, {}};
    int limit = firstBatch;
    QElapsedTimer sinceHandOver;
    sinceHandOver.start();
    const auto handOver = [&] {
        const qsizetype averageText = batch.texts.size() / std::max(1, batch.rowCount());
        rowsArrived(std::move(batch));
        limit = std::min(limit * 4, std::max(firstBatch, largestBatch / std::max(1, columns)));
        batch = TextRows{columns, {}, {}};
        batch.texts.reserve(averageText * limit);
        batch.ends.reserve(qsizetype(limit) * columns);
        sinceHandOver.restart();
    };
    while (MYSQL_ROW row = mysql_fetch_row(result)) {
        if (cancelled)
            break;
        const unsigned long *lengths = mysql_fetch_lengths(result);
        for (int c = 0; c < columns; ++c) {
            if (row[c])
                appendCell(batch.texts, kinds[c], std::string_view(row[c], lengths[c]), utf8);
            batch.ends.append(batch.texts.size());
        }
        const int rows = batch.rowCount();
        if (rows == limit || (rows % firstBatch == 0 && sinceHandOver.elapsed() > slowRowsMs))
            handOver();
    }
    if (cancelled)
        return;
    if (mysql_errno(mysql) != 0)
        throw nativeError(mysql);
    if (batch.rowCount() > 0)
        handOver();
}

} // namespace

QueryRunner::QueryRunner(QObject *parent) : QObject(parent)
{
    m_killAgain.setInterval(250);
    connect(&m_killAgain, &QTimer::timeout, this, &QueryRunner::killServerQuery);
}

QueryRunner::~QueryRunner()
{
    if (!m_thread)
        return;
    cancel();
    while (!m_thread->wait(QDeadlineTimer(m_killAgain.interval())))
        killServerQuery();
    delete m_thread;
}

bool QueryRunner::start(const Statement &statement)
{
    if (isRunning())
        return false;
    // The values are written into the text here, so a statement whose values do not fit
    // fails before any thread starts.
    const QString sql = Connection::ofThread().render(statement);
    auto run = std::make_shared<Run>();
    m_run = run;
    m_thread = QThread::create([this, run, sql] {
        std::optional<DbError> error;
        try {
            fetchRows(
                sql, run->cancelled, run->connectionId,
                [&](ResultColumns columns) {
                    QMetaObject::invokeMethod(
                        this,
                        [this, run, columns = std::move(columns)] {
                            if (!run->cancelled)
                                Q_EMIT columnsKnown(columns);
                        },
                        Qt::QueuedConnection);
                },
                [&](TextRows rows) {
                    while (!run->room.tryAcquire(1, 50))
                        if (run->cancelled)
                            return;
                    QMetaObject::invokeMethod(
                        this,
                        [this, run, rows = std::move(rows)] {
                            if (!run->cancelled) {
                                run->delivered += rows.rowCount();
                                Q_EMIT rowsArrived(rows);
                            }
                            run->room.release();
                        },
                        Qt::QueuedConnection);
                });
        } catch (const DbError &e) {
            error = e;
        }
        QMetaObject::invokeMethod(
            this, [this, error] { end(error); }, Qt::QueuedConnection);
    });
    m_thread->start();
    return true;
}

void QueryRunner::end(const std::optional<DbError> &error)
{
    m_killAgain.stop();
    m_thread->wait(); // the worker's last step: its thread is ending
    delete m_thread;
    m_thread = nullptr;
    // A failure that the kill of a cancel caused is no failure.
    if (error && !m_run->cancelled)
        Q_EMIT failed(*error);
    else
        Q_EMIT finished(m_run->delivered, m_run->cancelled);
}

void QueryRunner::cancel()
{
    if (!isRunning() || m_run->cancelled)
        return;
    m_run->cancelled = true;
    killServerQuery();
    m_killAgain.start();
}

void QueryRunner::killServerQuery()
{
    const qint64 id = m_run ? m_run->connectionId.load() : 0;
    if (id <= 0)
        return;
    try {
        Connection::ofThread().exec({QStringLiteral("KILL QUERY ?"), {id}});
    } catch (const DbError &) {
        // The query had ended, or its connection with it: nothing is left to stop.
    }
}

} // namespace qe::db
