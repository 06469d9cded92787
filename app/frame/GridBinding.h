#pragma once

#include "Bindings.h"

#include <QColor>
#include <QHash>
#include <QPoint>
#include <QObject>

namespace qe::widgets {
class Grid;
}

namespace frame {

// A window's grid with its columns bound to a record's properties: it designs the grid,
// writes a record into a row and reads a row back, and runs the columns' checks when a cell
// changes and when the window saves.
class GridBinding : public QObject {
    Q_OBJECT
public:
    GridBinding(qe::widgets::Grid &grid, QList<ColumnBinding> columns,
                std::function<WindowMode()> mode);

    const QList<ColumnBinding> &columns() const { return m_columns; }
    // The grid column bound to a property; 0 when none is.
    int columnOf(const QString &property) const;

    // The table's column widths, which a length check of no length of its own refuses a longer
    // text by. The cells still take what their design takes (their declared length, else the
    // grid's own): a text is never cut at its column, the save refuses one too long for it.
    // Run when the database can be reached, at the window's open step.
    void limitToTable(const QString &table, const qe::RecordType &type);

    void showRow(int row, const qe::Record &record);
    // Reads a row back, each column as its binding reads it, or every one as `how` says.
    void readRow(int row, qe::Record &record, std::optional<ReadAs> how = {}) const;

    // Runs the checks of the column (and the unique checks that compare it) due at that time
    // on a row; the first failure says its message, resets the cell and returns the cursor to
    // it. False when one failed.
    bool checkCell(int row, int col, Check::When time);
    // The checks of every column of the row: the columns of the row order first, in its
    // order, then the others in column order.
    bool checkRow(int row, Check::When time);
    // The kind of the check that refused the last change refused (changeRefused): a window may
    // treat an empty or repeated entry otherwise than one a look-up did not find.
    Check::Kind refusedBy() const { return m_refusedBy; }
    // The columns whose checks a row runs first, in this order (a line's quantity before its
    // place); empty, the default: column order.
    void setRowOrder(const QList<int> &columns) { m_rowOrder = columns; }

    // Editing (cells typed into) or viewing (rows selected; an editor still open is closed
    // with its text untaken, so nothing typed while viewing reaches the grid).
    void setEditing(bool editing);
    // Locks or unlocks the key columns in every row; no key cell keeps a lock of its own.
    void lockKeys(bool locked);
    // Every key cell locks as its column does again (a row opened for a new key was unlocked
    // alone), so no stored row's key is open where the column is locked.
    void keysAsTheirColumn();
    // New rows are being typed below the stored rows 1 to `stored`: those keep their keys
    // locked whatever their column says (a stored key is never typed over, its rows elsewhere
    // stay under it) unless `keysEditable` too, and all their cells unless `editable` (the
    // user's modify right lets the window save their changes). Held until released, and at
    // most until the next hold.
    void holdStoredRows(int stored, bool editable, bool keysEditable = false);
    // The held rows take their columns' locks again.
    void releaseStoredRows();
    // The first key column (1 when none is declared), and the first shown column.
    int keyColumn() const;
    int firstColumn() const;

Q_SIGNALS:
    // A cell the user changed passed its checks, or a check that lets the change go on reset
    // it: what a window does next with the entry.
    void changeAccepted(int row, int col);
    // A cell the user changed failed a check that ends the change (its message said, the cell
    // reset).
    void changeRefused(int row, int col);

private:
    // What the checks of a cell made of its text: it passed, a check refused it and ended the
    // change, or refusals let the change go on.
    enum class Outcome { Passed, Refused, GoneOn };
    Outcome runChecks(int row, int col, Check::When time);
    // Says a failed check and resets its place; the refusal ends the change unless the check
    // lets it go on.
    Outcome failed(int row, int col, const Check &check, int resetCol, Check::When time);
    // Writes what a look-up found into the cells it fills; false when it found nothing.
    bool lookUp(int row, int col, const Check &check);
    bool isDuplicate(int row, int col, const Check &check) const;

    qe::widgets::Grid &m_grid;
    QList<ColumnBinding> m_columns;
    std::function<WindowMode()> m_mode;
    QHash<int, int> m_tableWidths;
    QList<QPoint> m_held; // (row, column) of each cell the hold locked
    QList<int> m_rowOrder;
    Check::Kind m_refusedBy = Check::Kind::Required;
};

// A value typed into one row becomes every row's while no more than one row holds a value in
// that column (the first currency, rate or reference of a document goes to all its lines).
void spreadWhileAlone(qe::widgets::Grid &grid, int row, int col);

// The light grey in which the program shades rows and columns that a design shades without
// naming a colour.
inline const QColor ShadedGrey{224, 224, 224};

// The light grey of every second row of a result list from firstShaded on (1: rows 1, 3,
// 5 ...; 2: rows 2, 4, 6 ...), from firstCol on.
void greyEverySecondRow(qe::widgets::Grid &grid, int row, int firstCol = 1, int firstShaded = 1);

} // namespace frame
