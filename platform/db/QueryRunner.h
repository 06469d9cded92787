#pragma once

#include "DbError.h"
#include "Statement.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>

class QThread;

namespace qe::db {

// Rows of a result as the texts of their cells, many rows in one string: every cell's text
// after the other and where each ends, so a batch of thousands of rows costs two allocations.
struct TextRows {
    int columns = 0;
    QString texts;
    QList<qsizetype> ends; // one a cell, row after row

    int rowCount() const { return columns > 0 ? int(ends.size() / columns) : 0; }
    QStringView text(int row, int col) const
    {
        const qsizetype cell = qsizetype(row) * columns + col;
        const qsizetype begin = cell == 0 ? 0 : ends.at(cell - 1);
        return QStringView(texts).sliced(begin, ends.at(cell) - begin);
    }
};

// The columns of a result: their names and whether each holds numbers.
struct ResultColumns {
    QStringList names;
    QList<bool> numeric;
};

// Runs one read statement at a time on a worker thread of its own, over a connection that
// thread opens with the session's settings (the GUI thread's connection is never used for
// it), and hands the rows over in batches as the server sends them, so the GUI thread never
// waits for a result. Cells arrive as the text a report shows: a null as empty text, a double
// with up to 15 significant digits, a date-time at midnight as its date, and the empty date
// 1899-12-30 as empty text (its time alone where it has one).
//
// Signals come on the thread the runner lives on, in order: columnsKnown once the result's
// columns are known, rowsArrived for each batch, then finished or failed; no batch follows a
// cancel. cancel() stops the server's query (KILL QUERY from the GUI thread's connection)
// and finished follows with the rows delivered until then.
class QueryRunner : public QObject {
    Q_OBJECT
public:
    explicit QueryRunner(QObject *parent = nullptr);
    // A run still going is cancelled and its thread waited for.
    ~QueryRunner() override;

    // Starts a run; refused (false) while one is going. Throws DbError when the statement's
    // values do not fit it.
    bool start(const Statement &statement);
    void cancel();
    // From start until finished or failed has been raised.
    bool isRunning() const { return m_thread != nullptr; }

Q_SIGNALS:
    void columnsKnown(const qe::db::ResultColumns &columns);
    void rowsArrived(const qe::db::TextRows &rows);
    // All rows were delivered, or the run was cancelled after `rows` of them.
    void finished(int rows, bool cancelled);
    void failed(const qe::db::DbError &error);

private:
    struct Run;
    void killServerQuery();
    // The worker has ended: its thread is joined and the run's last signal raised.
    void end(const std::optional<DbError> &error);

    std::shared_ptr<Run> m_run;
    QThread *m_thread = nullptr;
    // While a cancelled run has not ended, its query is killed again now and then: a kill that
    // reached the server just before the query did finds nothing to stop.
    QTimer m_killAgain;
};

} // namespace qe::db
