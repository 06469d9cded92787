#pragma once

#include "GridColumn.h"

#include <QTableView>

class QAbstractButton;

namespace qe::widgets {

class GridModel;
class GridRows;

// The spreadsheet grid of every window, addressed as the windows' requirements address it:
// rows 1 to MaxRows under the header row 0, columns from 1, the text of a cell, the active
// cell. Cell types, lists, limits and locks come from per-column and per-cell descriptions.
// Only the user's own edits raise `changed`; the program's writes raise nothing.
class Grid : public QTableView {
    Q_OBJECT
    Q_PROPERTY(int MaxRows READ maxRows WRITE setMaxRows)
public:
    // Normal: cells are typed into, Enter moves to the next cell and typing replaces a cell's
    // text. ExtendedSelection: whole rows are selected and nothing is edited.
    enum class OperationMode { Normal = 0, ExtendedSelection = 5 };

    explicit Grid(QWidget *parent = nullptr);
    ~Grid() override;

    GridModel &cells() const { return *m_model; }

    int maxRows() const;
    void setMaxRows(int rows);
    int maxCols() const;
    void setMaxCols(int cols);

    QString text(int row, int col) const;
    void setText(int row, int col, const QString &text);
    // Numbers with the cell's decimals, dates as yyyy-MM-dd, a bool as "1" or "0".
    void setValue(int row, int col, const QVariant &value);

    // The cell with the cursor; 0 when there is none. A grid holding rows always has one:
    // until the user or the program chooses another, it stands on row 1, column 1 (hidden or
    // not), nothing selected and no editor open, and the first move away from it is reported
    // as a cell left like any other.
    int activeRow() const;
    int activeCol() const;
    // Column 0 is the row's header: the cursor on the row, no cell of it chosen and no editor
    // open, the active column 0, until a key, a click or the program chooses a cell; leaving
    // the cell the cursor left is reported as any move.
    void setActiveCell(int row, int col);
    // Leaves no cell active, reporting none left, until a cell is chosen or rows come anew.
    void clearActiveCell();
    using QTableView::edit;
    // Opens the active cell's editor where one can open: at once; where another cell's editor
    // is still open, once that one has closed; where a click on the cell has its editor coming
    // (a double-click may yet follow), that editor is the one. Nothing in browsing mode or on a
    // cell that takes no typing; an editor the view will not open is simply not opened, with
    // nothing logged (the view's own edit slot would log "editing failed").
    void editActiveCell();
    // Makes the cell active with its row at the top of the view and the view scrolled fully
    // left: a new line's first cell at the upper left.
    void showRowAtTop(int row, int col);
    // The selected blocks of rows in the order they were selected, each as its first and last
    // row.
    QList<std::pair<int, int>> selectedBlocks() const;
    // True while the selection is the one the top-left corner or Ctrl+A made: whole columns,
    // every row however many there are, rather than blocks of rows the user marked.
    bool wholeColumnsSelected() const;
    // Removes a row; the rows below move up and the row count drops by one.
    void deleteRow(int row);
    // Inserts an empty row before `row` (after the last for maxRows() + 1); the rows from it
    // down move down and the row count grows by one.
    void insertRow(int row);
    // The key of the stored record a row shows (a document's line number): it stays with the
    // row when rows are inserted, deleted or sorted, and the user never sees or types it.
    // Invalid for a row that shows nothing stored.
    QVariant rowKey(int row) const;
    void setRowKey(int row, const QVariant &key);

    OperationMode operationMode() const { return m_mode; }
    void setOperationMode(OperationMode mode);

    const GridColumn &column(int col) const;
    void setColumn(int col, const GridColumn &column);
    void setColumnFormat(int col, const GridCellFormat &format);
    void setCellFormat(int row, int col, const GridCellFormat &format);
    // The items of a drop-down column or cell; editable lists also take typed text.
    void setColumnList(int col, const QStringList &items, bool editable = false);
    void setCellList(int row, int col, const QStringList &items, bool editable = false);
    void setColumnLocked(int col, bool locked);
    // The header text of a column, alone: its width, kind, looks and whether it is hidden
    // stay as they are.
    void setColumnHeader(int col, const QString &header);
    // A cell's own lock overrides its column's; nullopt gives the cell its column's lock again.
    void setCellLocked(int row, int col, std::optional<bool> locked);
    void setBlockLocked(int row1, int col1, int row2, int col2, bool locked);
    bool isCellLocked(int row, int col) const;
    // Hidden columns keep their width for when they are shown again; a width of 0 hides too.
    // Column 0 is the row headers, the top-left corner with them.
    void setColHidden(int col, bool hidden);
    double colWidth(int col) const;
    void setColWidth(int col, double characters);
    // Looks of a cell; row 0 is the header cell of the column, (0, 0) the top-left corner.
    void setBackColor(int row, int col, const QColor &color);
    void setBold(int row, int col, bool bold);
    void setItalic(int row, int col, bool italic);
    void setFontSize(int row, int col, int points);
    // Solid lines on these edges of the cell, in the button-text colour.
    void setBorders(int row, int col, Qt::Edges edges);
    Qt::Edges borders(int row, int col) const;

    void sortRows(int firstRow, int lastRow, int col, bool ascending = true);
    // Widens each shown column to the longest of its header and its texts in rows 1 to lastRow
    // (every row when 0), to at most maxWidth characters (no limit when 0); never narrows one.
    // A blank header asks for no width of its own. A grid widens no column by itself: the
    // columns keep the widths they are given (the design, a layout file) until a window fits
    // them.
    void fitColumnsToContent(int lastRow = 0, double maxWidth = 0);
    // Sets each shown column to the longest of its header and its texts plus 100 twips, wider or
    // narrower than it was: the columns then take just the room their texts need.
    void fitColumnsToText();

    // Brings a cell into view; sideways only when its start is out of view or the part that
    // shows has no room for its text or header.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    void selectAll() override;

    // Appends rows in bulk after the last one, their columns in grid columns 1, 2, ...
    void appendRows(const GridRows &rows);

    // The layout (columns, widths, headers, formats, cell types, lists) and, unless dataOnly,
    // the rows too. False when the file cannot be written.
    bool SaveToFile(const QString &path, bool dataOnly = false) const;
    // False, with the grid untouched, when the file is missing or unreadable.
    bool LoadFromFile(const QString &path);
    // Where a window's grid keeps its layout: <reports>/SpreadTab/<window>_<grid>.ss2
    static QString layoutPath(const QString &reportsFolder, const QString &window,
                              const QString &grid);

Q_SIGNALS:
    void changed(int col, int row);
    // Row 0 is a column's header, column 0 a row's header.
    void cellClicked(int col, int row);
    // Row 0 is a column's header; (0, 0) the top-left corner.
    void cellDoubleClicked(int col, int row);
    void buttonClicked(int col, int row);
    // A mouse button pressed anywhere on the grid's cells, with the button.
    void mouseDown(Qt::MouseButton button);
    // Raised before the active cell moves; setting cancel keeps it where it was.
    void leaveCell(int col, int row, int newCol, int newRow, bool &cancel);
    // A key pressed on the grid, also one typed into the open editor of a cell (raised before
    // the editor takes it, and once), Enter and Tab excepted while an editor is open: Enter
    // is raised when the grid takes it, Tab moves on to the next cell.
    void keyDown(int key, Qt::KeyboardModifiers shift);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class GridDelegate;
    // A key typed into the editor of the active cell: keyDown raised, then the key handed to
    // the editor unless the window's handler moved the cursor or closed the editor meanwhile.
    // True when the key was taken here; false when it was raised already (the key that opened
    // the editor), and the editor takes it as it comes.
    bool editorKeyPressed(QWidget *editor, QKeyEvent *event);
    void applyColumns();
    void fitColumns(int lastRow, double maxWidth, bool narrow);
    void moveToNextCell();
    // Puts the cursor on the first cell when the grid holds rows and no cell was chosen (or
    // it stands there by itself), raising no leave and opening no editor.
    void standOnFirstCell();
    // The cell the grid stood on by itself becomes the chosen one, its editor opening as it
    // would on arrival.
    void chooseStandingCell();
    void standOnRowHeader(int row);
    int charWidth() const;
    // The room a cell's text takes beside the text itself: the delegate's margins.
    int cellPadding() const;
    // A column's width in pixels from its width in characters, and back.
    int pixelsOf(double width) const;
    double widthOf(int pixels) const;
    template <typename Change> void changeCell(int row, int col, Change change);
    // The top-left corner with the text and looks written to cell (0, 0).
    void paintCorner();
    void keepRowHeaderWidth();

    GridModel *m_model = nullptr;
    OperationMode m_mode = OperationMode::Normal;
    bool m_applyingColumns = false;
    bool m_restoringCell = false;
    bool m_passingKeyOn = false; // a typed key is being handed on to the open editor
    bool m_keyRaised = false;    // keyDown was raised for the key being delivered
    bool m_standing = false;        // the cursor is on the first cell by itself, not by a choice
    bool m_standingOnHeader = false; // the cursor stands so on a row's header, not its first cell
    bool m_arrivingOnHeader = false; // the cursor is being put on a row's header
    bool m_removingCurrent = false; // the current cell's row is being removed
    bool m_wholeColumns = false; // the corner's or Ctrl+A's selection, unchanged since
    QPersistentModelIndex m_pressed;
    QPersistentModelIndex m_editWhenClosed; // the cell whose editor waits for another to close
    QPoint m_pressedAt;
    QAbstractButton *m_corner = nullptr;
};

} // namespace qe::widgets
