#include "ServerCounters.h"

#include "tests/support/PrivateDatabase.h"

#include "platform/db/ConnectionSettings.h"

#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <cstdlib>

namespace qe::bench {

namespace {

QHash<QString, qint64> minus(const QHash<QString, qint64> &a, const QHash<QString, qint64> &b)
{
    QHash<QString, qint64> out;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        out.insert(it.key(), it.value() - b.value(it.key()));
    return out;
}

} // namespace

ServerCounters::ServerCounters() : m_db(test::openPrivateConnection())
{
    // Two reads in a row: the second's delta is what one read adds by itself.
    const QHash<QString, qint64> first = read();
    m_readCost = minus(read(), first);
}

ServerCounters::~ServerCounters()
{
    db::closeDatabase(m_db);
}

void ServerCounters::start()
{
    m_started = read();
}

void ServerCounters::stop()
{
    const QHash<QString, qint64> delta = minus(minus(read(), m_started), m_readCost);
    for (auto it = delta.cbegin(); it != delta.cend(); ++it)
        m_total[it.key()] += it.value();
}

void ServerCounters::report(benchmark::State &state, int units) const
{
    const auto count = [&](const char *name) {
        return double(m_total.value(QString::fromLatin1(name)));
    };
    const double prepares = count("com_stmt_prepare");
    const double executes = count("com_stmt_execute");
    const double resets = count("com_stmt_reset");
    const double fetches = count("com_stmt_fetch");
    // Questions counts every command but prepare, reset and close (and pings); what is left
    // after the prepared executes and fetches came as text.
    const double text = count("questions") - executes - fetches;
    const auto perUnit = [&](double v) {
        return benchmark::Counter(v / units, benchmark::Counter::kAvgIterations);
    };
    state.counters["round_trips"] = perUnit(prepares + executes + resets + fetches + text);
    state.counters["statements"] = perUnit(executes + text);
    state.counters["prepares"] = perUnit(prepares);
    state.counters["executes"] = perUnit(executes);
    state.counters["resets"] = perUnit(resets);
    state.counters["text_queries"] = perUnit(text);
    state.counters["closes"] = perUnit(count("com_stmt_close"));
}

QHash<QString, qint64> ServerCounters::read()
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SHOW GLOBAL STATUS"))) {
        std::fprintf(stderr, "server counters: %s\n", qPrintable(q.lastError().text()));
        std::exit(2);
    }
    QHash<QString, qint64> out;
    while (q.next()) {
        bool number = false;
        const qint64 v = q.value(1).toLongLong(&number);
        if (number)
            out.insert(q.value(0).toString().toLower(), v);
    }
    return out;
}

} // namespace qe::bench
