#pragma once

#include <QHash>
#include <QSqlDatabase>
#include <QString>

#include <benchmark/benchmark.h>

namespace qe::bench {

// The server's own count of the statements a measured piece of code sent, from the deltas of
// SHOW GLOBAL STATUS read on a connection of its own. On the private server nothing else
// runs, so a delta is what the code sent plus the status read itself, which is measured once
// and taken off.
class ServerCounters {
public:
    ServerCounters();
    ~ServerCounters();
    ServerCounters(const ServerCounters &) = delete;
    ServerCounters &operator=(const ServerCounters &) = delete;

    // Brackets a stretch to count; stretches add up, so cleanup between them stays out.
    void start();
    void stop();

    // Sets the benchmark's counters, averaged per unit of work, `units` of them an iteration
    // (the lines of a note, say): round_trips (prepare, execute,
    // reset, fetch and text queries: every command the client waits on), statements (executed
    // prepared plus text), prepares, executes, resets, text_queries, and closes, which the
    // client sends without waiting for a reply.
    void report(benchmark::State &state, int units = 1) const;

private:
    QHash<QString, qint64> read();

    QSqlDatabase m_db;
    QHash<QString, qint64> m_readCost;
    QHash<QString, qint64> m_started;
    QHash<QString, qint64> m_total;
};

} // namespace qe::bench
