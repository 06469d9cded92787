#pragma once

#include "Soak.h"

#include "platform/db/DbError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace soak {

// One invariant of the books and the cases that break it (the first few shown).
struct Outcome {
    QString name;
    int broken = 0;
    QStringList examples;
    void add(const QString &example)
    {
        if (broken++ < 5)
            examples << example;
    }
};

// Prints each invariant as ok or broken with its first cases and the count of broken ones;
// the check's exit status: 0 when none is broken.
inline int reportOutcomes(const QList<Outcome> &outcomes)
{
    int broken = 0;
    for (const Outcome &outcome : outcomes) {
        if (outcome.broken == 0) {
            std::printf("  ok      %s\n", qPrintable(outcome.name));
            continue;
        }
        ++broken;
        std::printf("  BROKEN  %s: %d, e.g. %s\n", qPrintable(outcome.name), outcome.broken,
                    qPrintable(outcome.examples.join(QStringLiteral("; "))));
    }
    std::printf("invariants: %d of %d broken\n", broken, int(outcomes.size()));
    return broken == 0 ? 0 : 1;
}

// Reads the books on a connection of its own, and turns statements into outcomes.
class Checker {
public:
    explicit Checker(QSqlDatabase db) : m_db(std::move(db)) {}

    QList<QVariantList> rows(const QString &sql, const QVariantList &params = {})
    {
        QSqlQuery q(m_db);
        q.setForwardOnly(true);
        q.prepare(sql);
        for (const QVariant &p : params)
            q.addBindValue(p);
        if (!q.exec())
            throw qe::db::DbError::fromSql(q.lastError());
        QList<QVariantList> result;
        while (q.next()) {
            QVariantList row;
            for (int i = 0; i < q.record().count(); ++i)
                row << q.value(i);
            result << row;
        }
        return result;
    }
    double number(const QString &sql) { return rows(sql).value(0).value(0).toDouble(); }

    // Every row the statement gives is a broken case, shown as its columns.
    Outcome everyRowBreaks(const QString &name, const QString &sql, const QVariantList &params = {})
    {
        Outcome o{name};
        for (const QVariantList &row : rows(sql, params)) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            o.add(cells.join(QLatin1Char('/')));
        }
        return o;
    }

private:
    QSqlDatabase m_db;
};

// What every journal of a run tells beside its documents: the workstation processes, those
// ended by their clock, and the messages shown, by kind, with the first few of those held
// against the run.
struct JournalTally {
    int processes = 0;
    int endedCleanly = 0;
    std::map<QString, int> messages;
    QStringList otherMessages; // of kind other
    QStringList rawMessages;   // in a server's or driver's words, whatever their kind
    int raw = 0;
};

// Reads a mode's own lines of the journals: each journal's name before its lines, then each
// line that is neither a message nor the end, split into its fields (tag first), then the end
// of the journal.
struct JournalReader {
    std::function<void(const QString &journal)> begin = [](const QString &) {};
    std::function<void(const QStringList &fields)> line;
    std::function<void()> end = [] {};
};

// Reads every workstation journal of the run, tallying ends and messages and handing the rest
// to the reader. A line cut short by a kill is passed over.
JournalTally readJournals(const RunFolder &folder, const JournalReader &reader);

// Opens the run's books on a connection of their own and reads them; a server that can't be
// reached or settings that can't be read are reported under the tool's name and give nothing.
std::optional<QList<Outcome>> readBooks(const RunFolder &folder, const char *tool,
                                        const std::function<QList<Outcome>(Checker &)> &read);

} // namespace soak
