#pragma once

#include "platform/db/Statement.h"

#include <QObject>
#include <QStringList>

#include <optional>

namespace qe::db {
class QueryRunner;
struct TextRows;
} // namespace qe::db
namespace qe::widgets {
class Grid;
}

namespace frame {

// Fills a grid from one read statement run on a query runner of its own, so the window stays
// alive while the rows come: they are appended batch by batch as the server sends them, and
// the last is followed by one empty row (the totals row of the windows that total a column).
// A grid that keeps its designed columns is filled by column number; one headed by the result
// takes one column per result column, headed by its name and a blank. "Stop" and the window's
// close end the server's query, keeping the rows shown.
class StatementGrid : public QObject {
    Q_OBJECT
public:
    enum class Columns { Designed, FromResult };

    StatementGrid(qe::widgets::Grid &grid, Columns columns, QObject *parent = nullptr);
    ~StatementGrid() override;

    // Starts the statement, a run still going stopped first (the statement starts once the
    // stopped run has ended, which then tells nothing); its rows replace those on show once it
    // has opened, so a statement the server refuses leaves the grid as it was.
    void run(const qe::db::Statement &statement);
    void stop();
    bool isRunning() const;
    // Whether the statement of the last run opened, so the rows on show are its own.
    bool opened() const { return m_opened; }
    qe::widgets::Grid &grid() const { return m_grid; }
    const QStringList &resultColumns() const { return m_columns; }
    // Whether the last row is followed by an empty one (so unless said otherwise).
    void setEmptyLastRow(bool empty) { m_emptyLastRow = empty; }
    // Columns from the result take the result's headings also when it has no rows while the
    // grid has no columns yet (no saved layout, no earlier run), so the header editor has
    // columns to open on; a grid with columns keeps them and their headings. By default an
    // empty result leaves the grid as it was shaped.
    void setHeadsEmptyResults(bool heads) { m_headsEmptyResults = heads; }
    // Whether a run widens the columns to what its first rows and the headings hold (up to 40
    // characters). By default the columns keep the widths they were given (the design, a
    // layout file).
    void setFitsColumnsToContent(bool fits) { m_fitsColumns = fits; }

    // From now on a header double-click on a filled grid sorts it by the clicked column, and
    // Ctrl with the left button in the last row totals the column above.
    void enableSortAndTotals();

    // The result rows (all but the empty last) ordered by a column, ascending and descending
    // in turn, one order for the whole grid: the first sort is ascending.
    void sortByColumn(int col);
    // The next sort ascending again, as in a grid newly made.
    void resetSortOrder() { m_ascendingNext = true; }
    // Writes into the last row, in the active cell's column, the total of the numbers the
    // cells above begin with; only while the active cell is in the last row.
    void totalActiveColumn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    // The run has ended: all rows shown, stopped, or failed (error holds the server's text).
    void ended(const QString &error);

private:
    void showRows(const qe::db::TextRows &rows);
    // The grid's columns as the result names them, once per run.
    void shapeFromResult();
    void end(QString error);

    qe::widgets::Grid &m_grid;
    Columns m_columnsFrom;
    qe::db::QueryRunner *m_runner;
    QStringList m_columns;
    QList<bool> m_numeric;
    bool m_shaped = false;
    bool m_opened = false; // the running statement has opened, its rows replace the old ones
    // The statement asked for while a stopped run was still ending on its worker.
    std::optional<qe::db::Statement> m_next;
    bool m_ascendingNext = true;
    bool m_emptyLastRow = true;
    bool m_headsEmptyResults = false;
    bool m_fitsColumns = false;
};

} // namespace frame
