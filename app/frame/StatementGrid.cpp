/*
 * Runs one read statement at a time on its own runner and turns the runner's signals into changes
 * of the grid. The column names come first and clear the old rows, each batch is then appended by
 * showRows, and end closes the run. Two flags carry the state between these steps: m_opened once
 * the columns are known, m_shaped once the first batch has come. A statement asked for during a
 * run waits in m_next until end starts it.
 */
#include "StatementGrid.h"

#include "NumericText.h"
#include "ResultRows.h"
#include "platform/db/QueryRunner.h"
#include "platform/widgets/Grid.h"

#include <QMouseEvent>

namespace frame {

using qe::db::QueryRunner;

// The grid is held by reference and must outlive this object; the runner is its child and goes
// with it.
StatementGrid::StatementGrid(qe::widgets::Grid &grid, Columns columns, QObject *parent)
    : QObject(parent), m_grid(grid), m_columnsFrom(columns), m_runner(new QueryRunner(this))
{
    // The rows on show go once the statement has opened: a statement the server refuses
    // leaves them standing.
    connect(m_runner, &QueryRunner::columnsKnown, this, [this](const qe::db::ResultColumns &c) {
        m_columns = c.names;
        m_numeric = c.numeric;
        m_opened = true;
        m_grid.setMaxRows(0);
    });
    connect(m_runner, &QueryRunner::rowsArrived, this, &StatementGrid::showRows);
    connect(m_runner, &QueryRunner::finished, this, [this] { end({}); });
    connect(m_runner, &QueryRunner::failed, this,
            [this](const qe::db::DbError &e) { end(e.text()); });
}

StatementGrid::~StatementGrid() = default;

void StatementGrid::run(const qe::db::Statement &statement)
{
    // Stopping also drops a statement still waiting: with A ending and B waiting, a run of C
    // replaces B, which never starts.
    stop();
    m_columns.clear();
    m_shaped = false;
    m_opened = false;
    if (m_runner->isRunning())
        m_next = statement;
    else
        m_runner->start(statement);
}

void StatementGrid::stop()
{
    // Emptied before the cancel, so that the stopped run's end reports through ended and starts
    // nothing.
    m_next.reset();
    m_runner->cancel();
}

bool StatementGrid::isRunning() const
{
    return m_runner->isRunning();
}

void StatementGrid::shapeFromResult()
{
    m_grid.setMaxCols(int(m_columns.size()));
    for (int col = 1; col <= m_columns.size(); ++col) {
        m_grid.setText(0, col, m_columns[col - 1] + QLatin1Char(' '));
        // Starts from the column's present format, so only the cell type and, for numbers, the
        // alignment change.
        qe::widgets::GridCellFormat shown = m_grid.column(col).format;
        shown.type = qe::widgets::GridCellType::Static;
        if (m_numeric.value(col - 1))
            shown.alignment = Qt::AlignRight | Qt::AlignVCenter;
        m_grid.setColumnFormat(col, shown);
    }
}

void StatementGrid::showRows(const qe::db::TextRows &rows)
{
    // Shaping waits for the first batch, not for the column names, so a result without rows leaves
    // the columns alone.
    if (!m_shaped && m_columnsFrom == Columns::FromResult)
        shapeFromResult();
    const bool first = !m_shaped;
    m_shaped = true;
    m_grid.appendRows(ResultRows(rows));
    if (first && m_columnsFrom == Columns::FromResult && m_fitsColumns)
        m_grid.fitColumnsToContent(0, 40);
}

void StatementGrid::end(QString error)
{
    // The run stopped for a newer statement ends in silence and the newer one starts.
    if (m_next)
        try {
            // The exchange empties m_next before the start: if the start throws, nothing is left
            // waiting and the error goes out through ended below.
            m_runner->start(*std::exchange(m_next, std::nullopt));
            return;
        } catch (const qe::db::DbError &e) {
            error = e.text();
        }
    if (m_opened && !m_shaped && m_headsEmptyResults && m_columnsFrom == Columns::FromResult &&
        m_grid.maxCols() == 0) {
        shapeFromResult();
        m_shaped = true;
        if (m_fitsColumns)
            m_grid.fitColumnsToContent(0, 40);
    }
    // A run stopped or failed after opening gets the empty row too, as long as some rows are
    // there: 20 rows become 21.
    if (m_opened && m_grid.maxRows() > 0 && m_emptyLastRow)
        m_grid.setMaxRows(m_grid.maxRows() + 1);
    // Where the window asks for it, the columns fit what the first rows hold.
    if (m_fitsColumns && m_grid.maxRows() > 0)
        m_grid.fitColumnsToContent(1000, 40);
    Q_EMIT ended(error);
}

void StatementGrid::enableSortAndTotals()
{
    // Call this once per grid: a second connection would sort twice on each double-click.
    connect(&m_grid, &qe::widgets::Grid::cellDoubleClicked, this, [this](int col, int row) {
        if (row == 0)
            sortByColumn(col);
    });
    m_grid.viewport()->installEventFilter(this);
}

bool StatementGrid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_grid.viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton && press->modifiers() == Qt::ControlModifier) {
            // The press makes the pressed cell the active one before the total reads it.
            const QModelIndex at = m_grid.indexAt(press->position().toPoint());
            // Model indexes count from 0, grid cells from 1.
            if (at.isValid())
                m_grid.setActiveCell(at.row() + 1, at.column() + 1);
            totalActiveColumn();
        }
    }
    return QObject::eventFilter(watched, event);
}

void StatementGrid::sortByColumn(int col)
{
    const int rows = m_grid.maxRows();
    if (rows < 2 || isRunning())
        return;
    // The last row keeps its place: of 21 rows, 1 to 20 are sorted.
    m_grid.sortRows(1, rows - 1, col, m_ascendingNext);
    m_ascendingNext = !m_ascendingNext;
}

void StatementGrid::totalActiveColumn()
{
    const int last = m_grid.maxRows();
    if (last < 1 || isRunning() || m_grid.activeRow() != last)
        return;
    const int col = m_grid.activeCol();
    double sum = 0;
    // With "12" and "3.5" above the last row, 15.5 is written; a lone row gets 0.
    for (int row = 1; row < last; ++row)
        sum += numericValue(m_grid.text(row, col));
    m_grid.setValue(last, col, sum);
}

} // namespace frame
