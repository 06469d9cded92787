#pragma once

#include "GridColumn.h"
#include "GridRow.h"
#include "GridRows.h"

#include <QAbstractTableModel>
#include <QHash>

namespace qe::widgets {

// The cells of a grid as the windows address them: rows from 1 to the row count, columns from
// 1 to the column count, row 0 the header row, column 0 the row header (the row's number until
// a text is written there). Writes through the model's own functions are
// the program's and raise nothing; an edit committed by the view (setData) is the user's and
// raises userChanged when it changes the text (or, in a cell whose format says so, when the
// user typed its text over again: RetypedRole).
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The edit role of a text the user typed into the editor, not only took over from the cell.
    static constexpr int RetypedRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    int maxRows() const { return int(m_rows.size()); }
    // Rows are being set, appended, inserted or deleted: a move of the current cell now is the
    // rows', not the user's.
    bool rowsChanging() const { return m_rowsChanging; }
    void setMaxRows(int rows);
    int maxCols() const { return int(m_columns.size()); }
    void setMaxCols(int cols);

    QString text(int row, int col) const;
    // A cell's text as the grid shows it (the empty date blank), without a copy; rows from 1.
    QStringView shownText(int row, int col) const;
    // Row 0 writes the column's header, column 0 the row's header.
    void setText(int row, int col, const QString &text);
    void setValue(int row, int col, const QVariant &value);
    void deleteRow(int row);
    void insertRow(int row);
    // The key of the stored record a row shows, kept with the row through inserts, deletes and
    // sorts and never shown; an invalid value for a row that shows no stored record.
    QVariant rowKey(int row) const;
    void setRowKey(int row, const QVariant &key);
    // Sorts rows first..last by the text of a column; number and date columns by value.
    void sortRows(int first, int last, int col, bool ascending);
    // Appends rows after the last one, their columns in grid columns 1, 2, ...; columns beyond
    // the grid's are left out. One insertion for all of them, and one string a row.
    void appendRows(const GridRows &rows);

    const GridColumn &column(int col) const { return m_columns.at(col - 1); }
    void setColumn(int col, const GridColumn &column);
    // Cell (0, 0), the top-left corner, holds the looks of the row-header column.
    GridCell cell(int row, int col) const;
    void setCell(int row, int col, const GridCell &cell);
    // Column 0, the row headers: its header is the top-left corner's text, its looks the
    // corner's, and it is hidden when the row headers are.
    const GridColumn &rowHeaderColumn() const { return m_rowHeaderColumn; }
    void setRowHeaderColumn(const GridColumn &column);
    // The description that holds for a cell: its own where it has one, else its column's.
    GridCellFormat formatAt(int row, int col) const;
    bool isLocked(int row, int col) const;
    // The looks that hold for a cell: its column's, overridden by its own.
    GridLooks looksAt(int row, int col) const;

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);

Q_SIGNALS:
    void userChanged(int col, int row);
    void columnsChanged();

private:
    static quint64 key(int row, int col) { return (quint64(quint32(row)) << 32) | quint32(col); }
    bool inRange(int row, int col) const;
    // Runs f on each list that follows the rows (their keys, their headers).
    template <class F> void followRows(F f);
    void emitCellChanged(int row, int col);

    QList<GridColumn> m_columns;
    QList<GridRow> m_rows;
    // One key a row once any row has one; empty while none has, so a grid of results costs
    // nothing more.
    QList<QVariant> m_keys;
    // The row headers written, kept with their rows as the keys are; empty while none is.
    QList<QString> m_rowHeaders;
    QHash<quint64, GridCell> m_cells;
    bool m_rowsChanging = false;
    GridColumn m_rowHeaderColumn;
    bool m_readOnly = false;
};

} // namespace qe::widgets
