/*
 * Holds the grid's texts, its column descriptions and the descriptions of single cells, and serves
 * them to Qt views. Callers count rows and columns from 1, with row 0 for the column headers and
 * column 0 for the row headers; Qt's indexes count from 0 and are converted on the way in. A
 * clerk's entry comes through setData, which checks flags and format and emits userChanged;
 * program writes go through setText and setValue, which skip those checks and that signal. Row
 * keys and row header texts lie in lists beside the rows and must follow each insertion, removal
 * and sort.
 */
#include "GridModel.h"

#include <QDate>
#include <QFont>
#include <QScopedValueRollback>

#include <algorithm>
#include <numeric>

namespace qe::widgets {

namespace {

// The key a row sorts by: numbers and dates compare by value, the rest by text.
QVariant sortKey(const GridCellFormat &format, QStringView text)
{
    switch (format.type) {
    case GridCellType::Integer:
    case GridCellType::Float:
    case GridCellType::CheckBox:
        // A text that is not a number counts as 0, so blank number cells sort among the zeros.
        return text.toDouble();
    case GridCellType::Date:
        return QDate::fromString(text, u"yyyy-MM-dd");
    default:
        return text.toString();
    }
}

// The empty date, with or without its time of day, as a window may write it: a cell shows it
// blank unless its format shows it, and a blank typed over it changes nothing.
bool isEmptyDate(QStringView text)
{
    return text == u"1899-12-30" || text == u"1899-12-30 00:00:00";
}

} // namespace

// Applies f to the lists that run beside m_rows. Each is either empty, while nothing is set in it,
// or as long as m_rows, so the functions passed in leave an empty list alone.
template <class F> void GridModel::followRows(F f)
{
    f(m_keys);
    f(m_rowHeaders);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : maxRows();
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : maxCols();
}

// Row 0, the header row, is in range; column 0 is not, so text and setText deal with the row
// headers before they ask here.
bool GridModel::inRange(int row, int col) const
{
    return row >= 0 && row <= maxRows() && col >= 1 && col <= maxCols();
}

// Formats are not merged: a cell format that sets only its decimals brings the defaults for the
// rest, such as maxLength 60, whatever the column says.
GridCellFormat GridModel::formatAt(int row, int col) const
{
    const auto it = m_cells.constFind(key(row, col));
    if (it != m_cells.cend() && it->format)
        return *it->format;
    return column(col).format;
}

// A cell's own lock wins even when it is false, so one cell can stay open in a locked column.
bool GridModel::isLocked(int row, int col) const
{
    const auto it = m_cells.constFind(key(row, col));
    if (it != m_cells.cend() && it->locked)
        return *it->locked;
    return column(col).locked;
}

GridLooks GridModel::looksAt(int row, int col) const
{
    // Unlike formats, looks merge field by field: a bold column and a cell with just a back colour
    // give a bold cell in that colour. Row 0 starts from nothing, so a column's looks do not reach
    // its header.
    GridLooks looks = row == 0 ? GridLooks{} : column(col).looks;
    const auto it = m_cells.constFind(key(row, col));
    if (it != m_cells.cend()) {
        if (it->looks.backColor)
            looks.backColor = it->looks.backColor;
        if (it->looks.bold)
            looks.bold = it->looks.bold;
        if (it->looks.italic)
            looks.italic = it->looks.italic;
        if (it->looks.pointSize)
            looks.pointSize = it->looks.pointSize;
        if (it->looks.borders)
            looks.borders = it->looks.borders;
    }
    return looks;
}

static QVariant looksData(const GridLooks &looks, int role)
{
    if (role == Qt::BackgroundRole && looks.backColor)
        return *looks.backColor;
    if (role == Qt::FontRole && (looks.bold || looks.italic || looks.pointSize)) {
        QFont font;
        font.setBold(looks.bold.value_or(false));
        font.setItalic(looks.italic.value_or(false));
        if (looks.pointSize)
            font.setPointSize(*looks.pointSize);
        return font;
    }
    return {};
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    if (!index.isValid() || !inRange(row, col))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const GridCellFormat format = formatAt(row, col);
        // A check box shows the text its column gives it beside the box, if any.
        if (format.type == GridCellType::CheckBox)
            return role == Qt::DisplayRole && !format.buttonText.isEmpty()
                       ? QVariant(format.buttonText)
                       : QVariant();
        if (format.type == GridCellType::Button && role == Qt::DisplayRole)
            return format.buttonText;
        // The editor gets the shown text too, so an empty date that shows blank also opens blank.
        return shownText(row, col).toString();
    }
    case Qt::CheckStateRole:
        if (formatAt(row, col).type == GridCellType::CheckBox)
            return m_rows.at(index.row()).at(index.column()) == u"1" ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::TextAlignmentRole: {
        const GridCellFormat format = formatAt(row, col);
        if (format.type == GridCellType::Integer || format.type == GridCellType::Float)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return int(format.alignment);
    }
    default:
        return looksData(looksAt(row, col), role);
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role != Qt::DisplayRole)
            return {};
        const QString written = m_rowHeaders.value(section);
        return written.isEmpty() ? QVariant(section + 1) : QVariant(written);
    }
    if (section < 0 || section >= maxCols())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(section).header;
    return looksData(looksAt(0, section + 1), role);
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    // A locked cell can still be selected; setData refuses it because it lacks the two flags
    // tested there.
    if (m_readOnly || isLocked(row, col))
        return flags;
    switch (formatAt(row, col).type) {
    case GridCellType::Static:
    case GridCellType::Button:
        return flags;
    case GridCellType::CheckBox:
        return flags | Qt::ItemIsUserCheckable;
    default:
        return flags | Qt::ItemIsEditable;
    }
}

// Answers true when the entry is accepted, even if nothing changed, and false when the cell, its
// format or the role refuses it; the stored text then stays as it was.
bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || !(flags(index) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)))
        return false;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    QString typed;
    if (role == Qt::CheckStateRole)
        typed = value.toInt() == Qt::Checked ? QStringLiteral("1") : QStringLiteral("0");
    else if (role == Qt::EditRole || role == RetypedRole)
        typed = value.toString();
    else
        return false;
    const GridCellFormat format = formatAt(row, col);
    const std::optional<QString> accepted = acceptedText(format, typed);
    if (!accepted)
        return false;
    GridRow &texts = m_rows[index.row()];
    const QStringView before = texts.at(index.column());
    // A blank accepted over an empty date leaves the stored date in place. On this path
    // userChanged goes out only for a retyped entry whose format asks for it.
    if (before == *accepted || (accepted->isEmpty() && isEmptyDate(before))) {
        if (role == RetypedRole && format.retypingChanges)
            Q_EMIT userChanged(col, row);
        return true;
    }
    texts.set(index.column(), *accepted);
    // The new text is stored and announced before userChanged, so its handlers find it in place. A
    // handler may remove rows, so texts must not be used after that signal.
    Q_EMIT dataChanged(index, index);
    Q_EMIT userChanged(col, row);
    return true;
}

void GridModel::setMaxRows(int rows)
{
    // The flag stays up through the signals sent by the end calls. The rollback restores the
    // earlier value rather than false, so a nested change does not lower it too soon.
    const QScopedValueRollback changing(m_rowsChanging, true);
    rows = std::max(rows, 0);
    if (rows > maxRows()) {
        beginInsertRows({}, maxRows(), rows - 1);
        m_rows.insert(maxRows(), rows - maxRows(), GridRow(maxCols()));
        followRows([rows](auto &list) {
            if (!list.isEmpty())
                list.resize(rows);
        });
        endInsertRows();
    } else if (rows < maxRows()) {
        beginRemoveRows({}, rows, maxRows() - 1);
        m_rows.resize(rows);
        followRows([rows](auto &list) {
            if (!list.isEmpty())
                list.resize(rows);
            if (rows == 0)
                list.clear();
        });
        // The key holds the row in its upper 32 bits and the column in the lower ones. Shrinking
        // to 3 rows drops the descriptions of rows 4 and up; those of header row 0 stay even at 0
        // rows.
        m_cells.removeIf([rows](const auto &it) { return int(it.key() >> 32) > rows; });
        endRemoveRows();
    }
}

void GridModel::setMaxCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == maxCols())
        return;
    // A change of columns is announced as a full reset, which costs the views their selection and
    // current cell; the test above spares them that when the count stays.
    beginResetModel();
    m_columns.resize(cols);
    for (GridRow &row : m_rows)
        row.resize(cols);
    m_cells.removeIf([cols](const auto &it) { return int(it.key() & 0xffffffff) > cols; });
    endResetModel();
    Q_EMIT columnsChanged();
}

// Gives the stored text, an empty date included, where shownText may blank it. Outside the grid
// the answer is an empty string.
QString GridModel::text(int row, int col) const
{
    if (col == 0)
        return row >= 1 ? m_rowHeaders.value(row - 1) : m_rowHeaderColumn.header;
    if (!inRange(row, col))
        return {};
    if (row == 0)
        return column(col).header;
    return m_rows.at(row - 1).at(col - 1).toString();
}

// The result points into the row's own storage, so it must be used before that row changes or
// goes.
QStringView GridModel::shownText(int row, int col) const
{
    if (row < 1 || !inRange(row, col))
        return {};
    const QStringView text = m_rows.at(row - 1).at(col - 1);
    return isEmptyDate(text) && !formatAt(row, col).emptyDateShown ? QStringView() : text;
}

// Checks neither lock nor format and does not emit userChanged, so a handler of that signal can
// write cells without setting itself off again.
void GridModel::setText(int row, int col, const QString &text)
{
    if (col == 0 && row == 0) {
        GridColumn corner = m_rowHeaderColumn;
        corner.header = text;
        setRowHeaderColumn(corner);
        return;
    }
    if (col == 0) {
        if (row < 1 || row > maxRows())
            return;
        // The first header text brings the list to full length, which later row changes then keep
        // up.
        if (m_rowHeaders.isEmpty())
            m_rowHeaders.resize(maxRows());
        m_rowHeaders[row - 1] = text;
        Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
        return;
    }
    if (!inRange(row, col))
        return;
    if (row == 0) {
        m_columns[col - 1].header = text;
        Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        return;
    }
    GridRow &texts = m_rows[row - 1];
    if (texts.at(col - 1) == text)
        return;
    texts.set(col - 1, text);
    emitCellChanged(row, col);
}

void GridModel::setValue(int row, int col, const QVariant &value)
{
    if (inRange(row, col))
        setText(row, col, cellText(formatAt(row, col), value));
}

void GridModel::emitCellChanged(int row, int col)
{
    // The header row has no model index, so its change goes out as a header signal.
    if (row == 0) {
        Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
        return;
    }
    const QModelIndex at = index(row - 1, col - 1);
    Q_EMIT dataChanged(at, at);
}

void GridModel::deleteRow(int row)
{
    const QScopedValueRollback changing(m_rowsChanging, true);
    if (row < 1 || row > maxRows())
        return;
    beginRemoveRows({}, row - 1, row - 1);
    m_rows.removeAt(row - 1);
    followRows([row](auto &list) {
        if (!list.isEmpty())
            list.removeAt(row - 1);
    });
    // The descriptions of the rows below move up with them.
    QHash<quint64, GridCell> moved;
    // The row is part of the key, so moving a description means a new key. A fresh hash is filled
    // because a new key could meet an entry not yet moved. Deleting row 3 drops its entries, turns
    // row 5 into 4 and leaves rows 0 to 2.
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const int r = int(it.key() >> 32);
        const int c = int(it.key() & 0xffffffff);
        if (r != row)
            moved.insert(key(r > row ? r - 1 : r, c), it.value());
    }
    m_cells = std::move(moved);
    endRemoveRows();
}

void GridModel::insertRow(int row)
{
    const QScopedValueRollback changing(m_rowsChanging, true);
    // One past the last row is allowed and appends.
    if (row < 1 || row > maxRows() + 1)
        return;
    beginInsertRows({}, row - 1, row - 1);
    m_rows.insert(row - 1, GridRow(maxCols()));
    followRows([row](auto &list) {
        if (!list.isEmpty())
            list.insert(row - 1, {});
    });
    // The descriptions of the rows from it down move down with them.
    QHash<quint64, GridCell> moved;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
        const int r = int(it.key() >> 32);
        const int c = int(it.key() & 0xffffffff);
        // Inserting at 3 turns row 3 into 4 and leaves row 2; the new row 3 has no descriptions
        // and follows its columns.
        moved.insert(key(r >= row ? r + 1 : r, c), it.value());
    }
    m_cells = std::move(moved);
    endInsertRows();
}

// Sorts the rows from first to last, both included. Texts, keys and row header texts move
// together; the cells' own descriptions stay at their places.
void GridModel::sortRows(int first, int last, int col, bool ascending)
{
    first = std::max(first, 1);
    last = std::min(last, maxRows());
    if (first >= last || col < 1 || col > maxCols())
        return;
    // The column's format decides even where a cell has its own, so the keys compared are of one
    // type.
    const GridCellFormat format = column(col).format;
    // The rows are sorted by their positions, so each row's key moves with it.
    QList<int> order(last - first + 1);
    // Positions count from 0: rows 2 to 4 start as 1, 2, 3. With the texts 10, 9, 9 in an integer
    // column they end ascending as 2, 3, 1, the two 9s in their old order; compared as text, 10
    // would come first.
    std::iota(order.begin(), order.end(), first - 1);
    Q_EMIT layoutAboutToBeChanged();
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const QVariant ka = sortKey(format, m_rows.at(a).at(col - 1));
        const QVariant kb = sortKey(format, m_rows.at(b).at(col - 1));
        const auto compared = QVariant::compare(ka, kb);
        // Descending tests for greater instead of reversing the result, so equal rows keep their
        // order in both directions.
        return ascending ? compared == QPartialOrdering::Less
                         : compared == QPartialOrdering::Greater;
    });
    const auto reorder = [&](auto &list) {
        if (list.isEmpty())
            return;
        // The sorted part is built apart, since writing straight into the list would overwrite
        // rows still to be read.
        std::remove_reference_t<decltype(list)> sorted;
        for (int from : std::as_const(order))
            sorted.append(list.at(from));
        std::copy(sorted.cbegin(), sorted.cend(), list.begin() + (first - 1));
    };
    reorder(m_rows);
    followRows(reorder);
    Q_EMIT layoutChanged();
}

void GridModel::appendRows(const GridRows &rows)
{
    const QScopedValueRollback changing(m_rowsChanging, true);
    const int count = rows.rowCount();
    if (count <= 0)
        return;
    // Further columns of the source are dropped.
    const int used = std::min(rows.columnCount(), maxCols());
    // This must come before the first append, because maxRows() grows with each row: 10 rows and 3
    // new ones announce 10 to 12.
    beginInsertRows({}, maxRows(), maxRows() + count - 1);
    GridRow::Writer row;
    for (int r = 0; r < count; ++r) {
        row.start(maxCols());
        for (int c = 0; c < used; ++c) {
            row.text() += rows.text(r, c);
            row.endCell();
        }
        m_rows.append(row.finish());
    }
    followRows([this](auto &list) {
        if (!list.isEmpty())
            list.resize(maxRows());
    });
    endInsertRows();
}

// A row without a key, or outside the grid, gives an invalid QVariant.
QVariant GridModel::rowKey(int row) const
{
    return row >= 1 && row <= m_keys.size() ? m_keys.at(row - 1) : QVariant();
}

void GridModel::setRowKey(int row, const QVariant &key)
{
    if (row < 1 || row > maxRows())
        return;
    if (m_keys.isEmpty())
        m_keys.resize(maxRows());
    m_keys[row - 1] = key;
}

void GridModel::setColumn(int col, const GridColumn &description)
{
    if (col < 1 || col > maxCols())
        return;
    m_columns[col - 1] = description;
    Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    // Format and looks affect the whole column, so all its cells are announced; with no rows there
    // is no index to name.
    if (maxRows() > 0)
        Q_EMIT dataChanged(index(0, col - 1), index(maxRows() - 1, col - 1));
    Q_EMIT columnsChanged();
}

// Gives what was set on the cell itself, not what it takes from its column. The corner has looks
// alone, kept with the row header column.
GridCell GridModel::cell(int row, int col) const
{
    if (row == 0 && col == 0)
        return {.looks = m_rowHeaderColumn.looks};
    return m_cells.value(key(row, col));
}

void GridModel::setRowHeaderColumn(const GridColumn &column)
{
    m_rowHeaderColumn = column;
    Q_EMIT columnsChanged();
}

void GridModel::setCell(int row, int col, const GridCell &description)
{
    if (row == 0 && col == 0) {
        GridColumn corner = m_rowHeaderColumn;
        corner.looks = description.looks;
        setRowHeaderColumn(corner);
        return;
    }
    if (!inRange(row, col))
        return;
    // An empty description is removed rather than stored, and the cell follows its column again.
    if (description.isEmpty())
        m_cells.remove(key(row, col));
    else
        m_cells.insert(key(row, col), description);
    emitCellChanged(row, col);
}

void GridModel::setReadOnly(bool readOnly)
{
    if (m_readOnly == readOnly)
        return;
    m_readOnly = readOnly;
    // Whether a cell can be edited is part of flags(), so the whole grid is announced as changed.
    if (maxRows() > 0 && maxCols() > 0)
        Q_EMIT dataChanged(index(0, 0), index(maxRows() - 1, maxCols() - 1));
}

} // namespace qe::widgets
