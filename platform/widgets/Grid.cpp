#include "Grid.h"

#include "GridDelegate.h"
#include "GridLayoutFile.h"
#include "GridModel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QScopedValueRollback>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <cmath>
#include <utility>

namespace qe::widgets {

Grid::Grid(QWidget *parent) : QTableView(parent), m_model(new GridModel(this))
{
    setModel(m_model);
    setItemDelegate(new GridDelegate(*m_model, this));
    setOperationMode(OperationMode::Normal);
    connect(m_model, &GridModel::userChanged, this, &Grid::changed);
    connect(m_model, &GridModel::columnsChanged, this, &Grid::applyColumns);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::applyColumns);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { Q_EMIT cellClicked(section + 1, 0); });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { Q_EMIT cellDoubleClicked(section + 1, 0); });
    // A click on a row's header is one on column 0 of that row.
    connect(verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { Q_EMIT cellClicked(0, section + 1); });
    // The top-left corner is cell (0, 0): a double-click on it is one on that cell.
    m_corner = findChild<QAbstractButton *>(QString(), Qt::FindDirectChildrenOnly);
    if (m_corner)
        m_corner->installEventFilter(this);
    // The row headers keep their width without rows, so an empty grid's corner is there too.
    for (const auto rowsChanged : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_model, rowsChanged, this, &Grid::keepRowHeaderWidth);
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::keepRowHeaderWidth);
    keepRowHeaderWidth();
    // Rows written anew or added to a grid without a chosen cell leave it standing on its
    // first cell, so the user's first move away reports the cell left.
    connect(m_model, &QAbstractItemModel::modelReset, this, &Grid::standOnFirstCell);
    for (const auto cellsCame :
         {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::columnsInserted})
        connect(m_model, cellsCame, this, &Grid::standOnFirstCell);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { m_removingCurrent = false; });
    // A width the user drags is the column's width, so a saved layout keeps it.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int size) {
                if (m_applyingColumns || size == 0)
                    return;
                GridColumn column = m_model->column(section + 1);
                column.width = widthOf(size);
                m_applyingColumns = true;
                m_model->setColumn(section + 1, column);
                m_applyingColumns = false;
            });
}

Grid::~Grid() = default;

int Grid::maxRows() const
{
    return m_model->maxRows();
}

void Grid::setMaxRows(int rows)
{
    m_model->setMaxRows(rows);
}

int Grid::maxCols() const
{
    return m_model->maxCols();
}

void Grid::setMaxCols(int cols)
{
    m_model->setMaxCols(cols);
}

QString Grid::text(int row, int col) const
{
    return m_model->text(row, col);
}

void Grid::setText(int row, int col, const QString &text)
{
    m_model->setText(row, col, text);
}

void Grid::setValue(int row, int col, const QVariant &value)
{
    m_model->setValue(row, col, value);
}

int Grid::activeRow() const
{
    return currentIndex().isValid() ? currentIndex().row() + 1 : 0;
}

int Grid::activeCol() const
{
    if (m_standing && m_standingOnHeader)
        return 0;
    return currentIndex().isValid() ? currentIndex().column() + 1 : 0;
}

void Grid::setActiveCell(int row, int col)
{
    if (col == 0)
        return standOnRowHeader(row);
    const QModelIndex at = m_model->index(row - 1, col - 1);
    if (!at.isValid())
        return;
    if (m_standing && at == currentIndex())
        chooseStandingCell();
    setCurrentIndex(at);
    scrollTo(at);
}

// The cursor goes to the row's first shown cell without opening its editor, and stands there
// as on the row's header.
void Grid::standOnRowHeader(int row)
{
    int col = 0;
    while (col < m_model->columnCount() && isColumnHidden(col))
        ++col;
    const QModelIndex at = m_model->index(row - 1, col);
    if (!at.isValid())
        return;
    if (at != currentIndex()) {
        const QScopedValueRollback arriving(m_arrivingOnHeader, true);
        setCurrentIndex(at);
        // The cell left refused to be left: the cursor stays there.
        if (currentIndex() != at)
            return;
    } else if (QWidget *editor = indexWidget(at); editor && state() == EditingState) {
        commitData(editor);
        if (indexWidget(at) == editor)
            closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    m_standing = true;
    m_standingOnHeader = true;
    scrollTo(at);
}

void Grid::clearActiveCell()
{
    m_standing = false;
    m_restoringCell = true;
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    m_restoringCell = false;
}

void Grid::standOnFirstCell()
{
    const QModelIndex first = m_model->index(0, 0);
    if (!first.isValid() || (currentIndex().isValid() && !m_standing) || currentIndex() == first)
        return;
    m_standing = true;
    m_standingOnHeader = false;
    m_restoringCell = true;
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    m_restoringCell = false;
}

void Grid::chooseStandingCell()
{
    m_standing = false;
    if (isVisible())
        edit(currentIndex(), CurrentChanged, nullptr);
}

void Grid::showRowAtTop(int row, int col)
{
    setActiveCell(row, col);
    const QModelIndex at = m_model->index(row - 1, col - 1);
    if (!at.isValid())
        return;
    scrollTo(at, PositionAtTop);
    horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}

void Grid::deleteRow(int row)
{
    m_model->deleteRow(row);
}

void Grid::insertRow(int row)
{
    m_model->insertRow(row);
}

QVariant Grid::rowKey(int row) const
{
    return m_model->rowKey(row);
}

void Grid::setRowKey(int row, const QVariant &key)
{
    m_model->setRowKey(row, key);
}

QList<std::pair<int, int>> Grid::selectedBlocks() const
{
    QList<std::pair<int, int>> blocks;
    for (const QItemSelectionRange &range : selectionModel()->selection())
        blocks.append({range.top() + 1, range.bottom() + 1});
    return blocks;
}

bool Grid::wholeColumnsSelected() const
{
    return m_wholeColumns && selectionModel()->hasSelection();
}

void Grid::selectAll()
{
    QTableView::selectAll();
    m_wholeColumns = true;
}

void Grid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    m_wholeColumns = false;
    QTableView::selectionChanged(selected, deselected);
}

void Grid::setOperationMode(OperationMode mode)
{
    m_mode = mode;
    const bool browsing = mode == OperationMode::ExtendedSelection;
    if (browsing && state() == EditingState)
        closeEditor(indexWidget(currentIndex()), QAbstractItemDelegate::RevertModelCache);
    m_model->setReadOnly(browsing);
    setSelectionBehavior(browsing ? SelectRows : SelectItems);
    setSelectionMode(browsing ? ExtendedSelection : SingleSelection);
    // Editing keeps the cursor in edit mode from cell to cell (CurrentChanged opens the
    // editor on arrival), and any key typed starts an edit that replaces the text.
    setEditTriggers(browsing ? NoEditTriggers : AllEditTriggers);
}

const GridColumn &Grid::column(int col) const
{
    return m_model->column(col);
}

void Grid::setColumn(int col, const GridColumn &column)
{
    m_model->setColumn(col, column);
}

void Grid::setColumnFormat(int col, const GridCellFormat &format)
{
    if (col < 1 || col > maxCols())
        return;
    GridColumn column = m_model->column(col);
    column.format = format;
    m_model->setColumn(col, column);
}

template <typename Change> void Grid::changeCell(int row, int col, Change change)
{
    const bool corner = row == 0 && col == 0;
    if (!corner && (row < 0 || row > maxRows() || col < 1 || col > maxCols()))
        return;
    GridCell cell = m_model->cell(row, col);
    change(cell);
    m_model->setCell(row, col, cell);
}

void Grid::setCellFormat(int row, int col, const GridCellFormat &format)
{
    changeCell(row, col, [&](GridCell &cell) { cell.format = format; });
}

void Grid::setColumnList(int col, const QStringList &items, bool editable)
{
    if (col < 1 || col > maxCols())
        return;
    GridCellFormat format = column(col).format;
    format.type = GridCellType::ComboBox;
    format.items = items;
    format.listEditable = editable;
    setColumnFormat(col, format);
}

void Grid::setCellList(int row, int col, const QStringList &items, bool editable)
{
    if (row < 1 || row > maxRows() || col < 1 || col > maxCols())
        return;
    GridCellFormat format = m_model->formatAt(row, col);
    format.type = GridCellType::ComboBox;
    format.items = items;
    format.listEditable = editable;
    setCellFormat(row, col, format);
}

void Grid::setColumnLocked(int col, bool locked)
{
    if (col < 1 || col > maxCols())
        return;
    GridColumn column = m_model->column(col);
    column.locked = locked;
    m_model->setColumn(col, column);
}

void Grid::setColumnHeader(int col, const QString &header)
{
    if (col < 1 || col > maxCols())
        return;
    GridColumn column = m_model->column(col);
    column.header = header;
    m_model->setColumn(col, column);
}

void Grid::setCellLocked(int row, int col, std::optional<bool> locked)
{
    changeCell(row, col, [&](GridCell &cell) { cell.locked = locked; });
}

void Grid::setBlockLocked(int row1, int col1, int row2, int col2, bool locked)
{
    for (int row = std::min(row1, row2); row <= std::max(row1, row2); ++row)
        for (int col = std::min(col1, col2); col <= std::max(col1, col2); ++col)
            setCellLocked(row, col, locked);
}

bool Grid::isCellLocked(int row, int col) const
{
    return m_model->isLocked(row, col);
}

void Grid::setColHidden(int col, bool hidden)
{
    if (col == 0) {
        GridColumn rowHeaders = m_model->rowHeaderColumn();
        rowHeaders.hidden = hidden;
        m_model->setRowHeaderColumn(rowHeaders);
        return;
    }
    if (col < 1 || col > maxCols())
        return;
    GridColumn column = m_model->column(col);
    column.hidden = hidden;
    m_model->setColumn(col, column);
}

double Grid::colWidth(int col) const
{
    return col >= 1 && col <= maxCols() ? column(col).width : 0;
}

void Grid::setColWidth(int col, double characters)
{
    if (col < 1 || col > maxCols())
        return;
    GridColumn column = m_model->column(col);
    column.width = std::max(characters, 0.0);
    m_model->setColumn(col, column);
}

void Grid::setBackColor(int row, int col, const QColor &color)
{
    changeCell(row, col, [&](GridCell &cell) { cell.looks.backColor = color; });
}

void Grid::setBold(int row, int col, bool bold)
{
    changeCell(row, col, [&](GridCell &cell) { cell.looks.bold = bold; });
}

void Grid::setItalic(int row, int col, bool italic)
{
    changeCell(row, col, [&](GridCell &cell) { cell.looks.italic = italic; });
}

void Grid::setFontSize(int row, int col, int points)
{
    changeCell(row, col, [&](GridCell &cell) { cell.looks.pointSize = points; });
}

void Grid::setBorders(int row, int col, Qt::Edges edges)
{
    changeCell(row, col, [&](GridCell &cell) { cell.looks.borders = int(edges); });
}

Qt::Edges Grid::borders(int row, int col) const
{
    return Qt::Edges(m_model->looksAt(row, col).borders.value_or(0));
}

void Grid::sortRows(int firstRow, int lastRow, int col, bool ascending)
{
    m_model->sortRows(firstRow, lastRow, col, ascending);
}

namespace {

// How wide a text is, in narrow characters: a character of the wide scripts counts two. The
// grid measures only the text of a column that reckons widest, so fitting a column costs one
// measurement however many rows it has.
int reckonedWidth(QStringView text)
{
    int width = 0;
    for (QChar c : text)
        width += c.unicode() >= 0x1100 ? 2 : 1;
    return width;
}

} // namespace

int Grid::cellPadding() const
{
    return 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
}

void Grid::fitColumnsToContent(int lastRow, double maxWidth)
{
    fitColumns(lastRow, maxWidth, false);
}

void Grid::fitColumnsToText()
{
    fitColumns(0, 0, true);
}

void Grid::fitColumns(int lastRow, double maxWidth, bool narrow)
{
    const QFontMetrics metrics = fontMetrics();
    const int padding = cellPadding();
    const int rows = lastRow > 0 ? std::min(lastRow, maxRows()) : maxRows();
    for (int col = 1; col <= maxCols(); ++col) {
        if (column(col).hidden || column(col).width == 0)
            continue;
        QStringView widestText;
        int widestReckoned = -1;
        for (int row = 1; row <= rows; ++row) {
            const QStringView text = m_model->shownText(row, col);
            if (const int reckoned = reckonedWidth(text); reckoned > widestReckoned) {
                widestReckoned = reckoned;
                widestText = text;
            }
        }
        const int header = column(col).header.trimmed().isEmpty()
                               ? 0
                               : horizontalHeader()->sectionSizeHint(col - 1) - padding;
        const int widest = std::max(header, metrics.horizontalAdvance(widestText.toString()));
        if (widest == 0)
            continue;
        // 100 twips of room beside the text when a column is set to its text.
        double needed = double(narrow ? widest + 100 / 15 : widest) / charWidth();
        if (maxWidth > 0)
            needed = std::min(needed, maxWidth);
        if (narrow ? needed != column(col).width : needed > column(col).width)
            setColWidth(col, needed);
    }
}

void Grid::appendRows(const GridRows &rows)
{
    m_model->appendRows(rows);
}

bool Grid::SaveToFile(const QString &path, bool dataOnly) const
{
    return GridLayoutFile::save(*m_model, path, dataOnly);
}

bool Grid::LoadFromFile(const QString &path)
{
    return GridLayoutFile::load(*m_model, path);
}

QString Grid::layoutPath(const QString &reportsFolder, const QString &window, const QString &grid)
{
    return QDir(reportsFolder).filePath(QStringLiteral("SpreadTab/%1_%2.ss2").arg(window, grid));
}

namespace {

// Raises keyDown for a key the grid itself received; true when the window moved the cursor or
// took the focus out of the grid on it.
bool raiseKeyDown(Grid &grid, QKeyEvent *event)
{
    const QModelIndex before = grid.currentIndex();
    QWidget *const focus = QApplication::focusWidget();
    Q_EMIT grid.keyDown(event->key(), event->modifiers());
    // A message box that came and went leaves the focus nowhere or in its own window: that
    // alone is no move.
    QWidget *const now = QApplication::focusWidget();
    const bool focusTaken = now && now != focus && now->window() == grid.window() &&
                            now != &grid && !grid.isAncestorOf(now);
    return grid.currentIndex() != before || focusTaken;
}

} // namespace

void Grid::keyPressEvent(QKeyEvent *event)
{
    // A text key that reaches the grid while the active cell's editor stands open (the focus
    // came back to the grid when a message box closed) is typed into that cell, as the cell
    // takes every key typed on it, rather than sending the cursor to a row starting with it.
    // A key the editor leaves comes back up here: it is handled as the grid's own.
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                               Qt::MetaModifier));
    if (QWidget *editor = indexWidget(currentIndex()); typed && editor && !m_passingKeyOn) {
        editor->setFocus(Qt::OtherFocusReason);
        if (QWidget *typedInto = QApplication::focusWidget();
            typedInto && (typedInto == editor || editor->isAncestorOf(typedInto))) {
            const QScopedValueRollback passing(m_passingKeyOn, true);
            QCoreApplication::sendEvent(typedInto, event);
            return;
        }
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && m_mode == OperationMode::Normal) {
        // Enter in an editor reaches the grid too: the text is kept before the window hears
        // of the key and before the cursor moves, so the window reads what was typed and the
        // change is raised for the cell that was typed into.
        if (QWidget *editor = indexWidget(currentIndex()); editor && state() == EditingState) {
            commitData(editor);
            // A change handler that took the focus (a message box) has closed it already.
            if (indexWidget(currentIndex()) == editor)
                closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
        // A window that moved the cursor itself (to a row it appended) keeps it there; one
        // that took the focus out of the grid (Enter on the last line leading on to a field)
        // keeps the focus there, the next cell's editor taking none of it.
        if (!m_keyRaised && raiseKeyDown(*this, event))
            return;
        moveToNextCell();
        return;
    }
    // A key an editor left comes up here raised already. A typed key would open the active
    // cell's editor and go into it; a window that acted on the key (it refused the cell and
    // sent the cursor or the focus elsewhere) leaves it no cell to go into.
    if (!m_keyRaised && raiseKeyDown(*this, event) && typed) {
        event->accept();
        return;
    }
    // Tab and Right go from a row's header to the row's first cell, as Enter does.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Right) &&
        !(event->modifiers() & ~Qt::KeypadModifier) && m_standing && m_standingOnHeader) {
        chooseStandingCell();
        event->accept();
        return;
    }
    // A key that opens an editor is handed on to it raised.
    const QScopedValueRollback raised(m_keyRaised, true);
    QTableView::keyPressEvent(event);
}

bool Grid::editorKeyPressed(QWidget *editor, QKeyEvent *event)
{
    if (m_keyRaised)
        return false;
    {
        const QScopedValueRollback raised(m_keyRaised, true);
        Q_EMIT keyDown(event->key(), event->modifiers());
    }
    // A handler that moved the cursor elsewhere or closed the editor (a message box, a row
    // appended and the cursor sent to another cell) leaves the key no cell to go into.
    if (indexWidget(currentIndex()) == editor && state() == EditingState) {
        const QScopedValueRollback raised(m_keyRaised, true);
        QCoreApplication::sendEvent(editor, event);
    }
    event->accept();
    return true;
}

// A click is a press and a release on the same cell; the view's own clicked signal is not
// raised while a cell is being edited, which in editing mode is always. A cell partly out of
// sight scrolls into view at the press, moving away from under the pointer: a release where
// the press was is still a click on that cell.
void Grid::mousePressEvent(QMouseEvent *event)
{
    m_pressed = indexAt(event->position().toPoint());
    m_pressedAt = event->position().toPoint();
    // A click on the cells marks rows, even the very rows a select-all holds.
    m_wholeColumns = false;
    // A press on the first cell the grid stood on makes it the chosen cell, with its editor
    // as a press on any other cell would open one; it leaves no cell.
    const bool choosingStanding = m_standing && m_pressed.isValid() && m_pressed == currentIndex();
    if (choosingStanding)
        m_standing = false;
    QTableView::mousePressEvent(event);
    // A window that sent the cursor back (the edit the click ended was refused) has it on
    // the refused cell: that cell is the one marked, not the cell under the pointer.
    if (const QModelIndex current = currentIndex();
        current.isValid() && m_pressed.isValid() && current != QModelIndex(m_pressed) &&
        !selectionModel()->isSelected(current))
        selectionModel()->select(current, QItemSelectionModel::ClearAndSelect |
                                              (selectionBehavior() == SelectRows
                                                   ? QItemSelectionModel::Rows
                                                   : QItemSelectionModel::NoUpdate));
    if (choosingStanding && currentIndex() == m_pressed && isVisible())
        edit(currentIndex(), CurrentChanged, nullptr);
    Q_EMIT mouseDown(event->button());
}

void Grid::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint where = event->position().toPoint();
    const QModelIndex released = indexAt(where);
    const bool stayed =
        (where - m_pressedAt).manhattanLength() < QApplication::startDragDistance();
    const QModelIndex at = stayed ? QModelIndex(m_pressed) : released;
    QTableView::mouseReleaseEvent(event);
    if (!at.isValid() || at != m_pressed)
        return;
    m_pressed = QPersistentModelIndex();
    Q_EMIT cellClicked(at.column() + 1, at.row() + 1);
    if (m_model->formatAt(at.row() + 1, at.column() + 1).type == GridCellType::Button)
        Q_EMIT buttonClicked(at.column() + 1, at.row() + 1);
}

void Grid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    if (at.isValid())
        Q_EMIT cellDoubleClicked(at.column() + 1, at.row() + 1);
    QTableView::mouseDoubleClickEvent(event);
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A cell waiting for its editor waits only while it has the cursor.
    if (m_editWhenClosed != current)
        m_editWhenClosed = QPersistentModelIndex();
    // The first cell the grid stood on by itself, its row removed, gives way to the next first
    // row: no cell was chosen, so none is left.
    const bool keepStanding = m_restoringCell || (m_standing && m_removingCurrent);
    if (!keepStanding && previous.isValid() && current != previous) {
        bool cancel = false;
        Q_EMIT leaveCell(previous.column() + 1, previous.row() + 1, current.column() + 1,
                         current.row() + 1, cancel);
        if (cancel) {
            m_restoringCell = true;
            selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
            m_restoringCell = false;
            return;
        }
    }
    if (!keepStanding)
        m_standing = false;
    QTableView::currentChanged(current, previous);
}

bool Grid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // The first cell the grid stands on by itself opens no editor on arrival, nor one for a key
    // while it is a hidden cell.
    if (m_standing && index.isValid() && index == currentIndex() &&
        (trigger == CurrentChanged || isColumnHidden(index.column())))
        return false;
    // Nor does a row's header that the cursor is put on.
    if (m_arrivingOnHeader && trigger == CurrentChanged)
        return false;
    if (!QTableView::edit(index, trigger, event))
        return false;
    // A cell whose editor opens is the chosen one.
    m_standingOnHeader = false;
    return true;
}

void Grid::editActiveCell()
{
    const QModelIndex at = currentIndex();
    m_editWhenClosed = QPersistentModelIndex();
    const Qt::ItemFlags flags = at.flags();
    if (m_mode != OperationMode::Normal || !at.isValid() || indexWidget(at) ||
        !(flags & Qt::ItemIsEditable) || !(flags & Qt::ItemIsEnabled))
        return;
    if (state() == EditingState) {
        m_editWhenClosed = at;
        return;
    }
    // A click's editor still to come refuses this one: the click's opens in its time.
    edit(at, AllEditTriggers, nullptr);
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, hint);
    const QPersistentModelIndex waiting = std::exchange(m_editWhenClosed, QPersistentModelIndex());
    if (waiting.isValid() && waiting == currentIndex() && state() != EditingState && hasFocus())
        editActiveCell();
}

// Up and Down from a cell of a hidden column (the first cell the grid stands on may be one)
// go to the row above or below in the first shown column; the table view would find no cell.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex at = currentIndex();
    if (!at.isValid() || !isColumnHidden(at.column()) || (action != MoveUp && action != MoveDown))
        return QTableView::moveCursor(action, modifiers);
    int col = 0;
    while (col < m_model->columnCount() && isColumnHidden(col))
        ++col;
    const int step = action == MoveDown ? 1 : -1;
    int row = at.row() + step;
    while (row >= 0 && row < m_model->rowCount() && isRowHidden(row))
        row += step;
    return m_model->index(row, col);
}

void Grid::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    // Both the view and its selection model move the cursor off the rows going; the flag
    // lasts until the rows are gone.
    const int current = currentIndex().row();
    m_removingCurrent = current >= start && current <= end;
    QTableView::rowsAboutToBeRemoved(parent, start, end);
}

void Grid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // A cell whose start shows, with room for its text and its header, needs no sideways move:
    // the grid stays where it is, so the columns before it (the key a row is typed under) stay
    // in sight rather than scrolling out for the cell's far end.
    if (hint == EnsureVisible && index.isValid() && !isColumnHidden(index.column())) {
        const QRect cell = visualRect(index);
        const int shown = std::min(cell.right() + 1, viewport()->width()) - cell.left();
        const int header = horizontalHeader()->sectionSizeHint(index.column());
        const int text = fontMetrics().horizontalAdvance(
                             m_model->shownText(index.row() + 1, index.column() + 1).toString()) +
                         cellPadding();
        if (cell.left() >= 0 && shown >= std::min(cell.width(), std::max(header, text))) {
            const int sideways = horizontalScrollBar()->value();
            QTableView::scrollTo(index, hint);
            horizontalScrollBar()->setValue(sideways);
            return;
        }
    }
    QTableView::scrollTo(index, hint);
}

void Grid::moveToNextCell()
{
    const QModelIndex at = currentIndex();
    if (!at.isValid())
        return;
    // From a row's header the next cell is the row's first, which the cursor stands on.
    if (m_standing && m_standingOnHeader)
        return chooseStandingCell();
    // The next shown column of the row, else the first shown column of the next row.
    for (int row = at.row(), col = at.column() + 1; row < m_model->rowCount(); ++row, col = 0) {
        for (; col < m_model->columnCount(); ++col) {
            if (!isColumnHidden(col)) {
                setActiveCell(row + 1, col + 1);
                return;
            }
        }
    }
}

// A column's width counts characters of the grid's font measured by the digit "0", so a
// column of n characters holds n digits (the average character is narrower than a digit and
// would cut numbers, dates and codes short).
int Grid::charWidth() const
{
    return std::max(1, fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

// The characters of a width are the cell's room for text: the cell's margins come on top, so
// a date column nine wide shows a whole date and an eleven-digit number fits eleven.
int Grid::pixelsOf(double width) const
{
    return int(std::lround(width * charWidth())) + cellPadding();
}

double Grid::widthOf(int pixels) const
{
    return std::max(0.0, double(pixels - cellPadding()) / charWidth());
}

void Grid::applyColumns()
{
    if (m_applyingColumns)
        return;
    m_applyingColumns = true;
    verticalHeader()->setHidden(m_model->rowHeaderColumn().hidden);
    if (m_corner)
        m_corner->update();
    for (int col = 1; col <= maxCols(); ++col) {
        const GridColumn &c = column(col);
        const bool hidden = c.hidden || c.width == 0;
        setColumnHidden(col - 1, hidden);
        if (!hidden)
            setColumnWidth(col - 1, pixelsOf(c.width));
    }
    m_applyingColumns = false;
}

bool Grid::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_corner && m_corner) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            Q_EMIT cellDoubleClicked(0, 0);
            return true;
        }
        if (event->type() == QEvent::Paint && !text(0, 0).isEmpty()) {
            paintCorner();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void Grid::keepRowHeaderWidth()
{
    int width = 0;
    if (maxRows() == 0) {
        // About as wide as with one row, its number 1.
        QStyleOptionHeader option;
        option.initFrom(verticalHeader());
        option.text = QStringLiteral("1");
        option.orientation = Qt::Vertical;
        width = style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), verticalHeader())
                    .width();
    }
    if (verticalHeader()->minimumWidth() == width)
        return;
    verticalHeader()->setMinimumWidth(width);
    updateGeometries();
}

void Grid::paintCorner()
{
    QStyleOptionHeader option;
    option.initFrom(m_corner);
    if (m_corner->isDown())
        option.state |= QStyle::State_Sunken;
    option.rect = m_corner->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = text(0, 0);
    option.textAlignment = Qt::AlignCenter;
    const GridLooks looks = m_model->rowHeaderColumn().looks;
    QFont font = horizontalHeader()->font();
    font.setBold(looks.bold.value_or(false));
    font.setItalic(looks.italic.value_or(false));
    QPainter painter(m_corner);
    painter.setFont(font);
    option.fontMetrics = painter.fontMetrics();
    style()->drawControl(QStyle::CE_Header, &option, &painter, m_corner);
}

} // namespace qe::widgets
