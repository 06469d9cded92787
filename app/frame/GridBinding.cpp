#include "GridBinding.h"

#include "DateCells.h"
#include "FunctionWindow.h"
#include "NumericText.h"
#include "platform/runtime/Record.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/GridModel.h"

#include <QAbstractItemDelegate>
#include <QColor>

#include <algorithm>

namespace frame {

using qe::widgets::Grid;
using qe::widgets::GridCellType;

GridBinding::GridBinding(Grid &grid, QList<ColumnBinding> columns, std::function<WindowMode()> mode)
    : QObject(&grid), m_grid(grid), m_columns(std::move(columns)), m_mode(std::move(mode))
{
    m_grid.setMaxCols(int(m_columns.size()));
    for (int c = 1; c <= m_columns.size(); ++c)
        m_grid.setColumn(c, m_columns[c - 1].design);
    m_grid.setMaxRows(0);
    shell::connectTrapped(&m_grid, &Grid::changed, this, [this](int col, int row) {
        if (runChecks(row, col, Check::OnChange) == Outcome::Refused)
            Q_EMIT changeRefused(row, col);
        else
            Q_EMIT changeAccepted(row, col);
    });
}

int GridBinding::columnOf(const QString &property) const
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (!property.isEmpty() &&
            m_columns[c - 1].property.compare(property, Qt::CaseInsensitive) == 0)
            return c;
    return 0;
}

void GridBinding::limitToTable(const QString &table, const qe::RecordType &type)
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        const qe::Property *p = b.property.isEmpty() ? nullptr : type.property(b.property);
        const int width = p && p->hasColumn() ? columnWidth(table, p->columnName()) : 0;
        if (width > 0 && b.design.format.type == GridCellType::Edit)
            m_tableWidths.insert(c, width);
    }
}

namespace {

// A day in the workstation's short form where that form reads back as the same day; a form
// that drops the century shows the day as the cells write days, so no save moves it.
QString shortDateOrDayText(const qe::widgets::GridCellFormat &format, const qe::OleDate &date)
{
    const QString text = shortDateText(date);
    if (text.isEmpty() || shortDateValue(text) == date.toDate())
        return text;
    return valueText(format, QVariant::fromValue(date));
}

} // namespace

void GridBinding::showRow(int row, const qe::Record &record)
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        if (b.property.isEmpty())
            continue;
        const QVariant value = qe::getProperty(record, b.property);
        const qe::widgets::GridCellFormat &format = m_grid.column(c).format;
        const bool shortDate =
            b.shortDate && value.metaType() == QMetaType::fromType<qe::OleDate>();
        const QString text = b.words ? b.words->wordOf(value.toString())
                             : format.type == GridCellType::CheckBox
                                 ? tickText(value.toString(), b.otherTicks)
                             : shortDate ? shortDateOrDayText(format, value.value<qe::OleDate>())
                                         : valueText(format, value);
        m_grid.setText(row, c, b.trimmedOnShow ? text.trimmed() : text);
    }
}

void refuseDateCellOfBlanks(const QString &cellText)
{
    if (!cellText.isEmpty() && cellText.trimmed().isEmpty())
        refuseUnlessTaken(qe::DispatchError::TypeMismatch);
}

void GridBinding::readRow(int row, qe::Record &record, std::optional<ReadAs> how) const
{
    for (int c = 1; c <= m_columns.size(); ++c) {
        const ColumnBinding &b = m_columns[c - 1];
        if (b.property.isEmpty() || !b.readBack)
            continue;
        const QString typed = m_grid.text(row, c);
        // A date cell of blanks is refused where its column refuses a text that is no date,
        // before the column's reading trims the blanks away.
        if (m_grid.cells().formatAt(row, c).type == qe::widgets::GridCellType::Date &&
            b.noDate == NoDate::Refused) {
            if (const qe::Property *p = record.recordType().property(b.property);
                p && p->kind == qe::Kind::Date)
                refuseDateCellOfBlanks(typed);
        }
        const QString text = readText(typed, how.value_or(b.readAs), m_mode());
        putText(record, b.property, b.words ? b.words->codeOf(text) : text, b.noDate);
    }
}

bool GridBinding::checkCell(int row, int col, Check::When time)
{
    return runChecks(row, col, time) == Outcome::Passed;
}

GridBinding::Outcome GridBinding::runChecks(int row, int col, Check::When time)
{
    if (row < 1 || row > m_grid.maxRows() || col < 1 || col > m_columns.size())
        return Outcome::Passed;
    const WindowMode mode = m_mode();
    const ColumnBinding &b = m_columns[col - 1];
    Outcome outcome = Outcome::Passed;
    // A refusal that lets the change go on leaves the later checks the text it reset.
    const auto refuse = [&](const Check &check, int resetCol) {
        outcome = failed(row, col, check, resetCol, time);
        if (outcome == Outcome::Refused)
            m_refusedBy = check.kind();
        return outcome == Outcome::Refused;
    };
    // A unique check that watches its whole row runs before the changed cell's own checks.
    if (time == Check::OnChange && mode != WindowMode::Viewing) {
        for (int c = 1; c <= m_columns.size(); ++c) {
            for (const Check &check : m_columns[c - 1].checks) {
                if (c != col && check.kind() == Check::Kind::Unique && check.watchesWholeRow() &&
                    check.runsIn(mode) && isDuplicate(row, c, check) && refuse(check, c))
                    return outcome;
            }
        }
    }
    for (const Check &check : b.checks) {
        if (!check.runsOn(time) || !check.runsIn(mode))
            continue;
        const QString text = check.readsTyped() ? m_grid.text(row, col)
                                                : readText(m_grid.text(row, col), b.readAs, mode);
        bool passed = true;
        if (check.kind() == Check::Kind::Unique)
            passed = mode == WindowMode::Viewing || !isDuplicate(row, col, check);
        else if (check.kind() == Check::Kind::LookUp)
            passed = lookUp(row, col, check);
        else if (check.kind() == Check::Kind::Rule)
            passed = check.rule()(row, text);
        else
            passed = check.passes(text, m_tableWidths.value(col));
        if (!passed && refuse(check, col))
            return outcome;
    }
    // A unique check over several columns runs when any of them changes.
    if (time == Check::OnChange && mode != WindowMode::Viewing) {
        for (int c = 1; c <= m_columns.size(); ++c) {
            for (const Check &check : m_columns[c - 1].checks) {
                if (c != col && check.kind() == Check::Kind::Unique &&
                    !check.watchesWholeRow() && check.columns().contains(col) &&
                    isDuplicate(row, c, check) && refuse(check, c))
                    return outcome;
            }
        }
    }
    return outcome;
}

bool GridBinding::checkRow(int row, Check::When time)
{
    QList<int> order = m_rowOrder;
    for (int c = 1; c <= m_columns.size(); ++c)
        if (!order.contains(c))
            order.append(c);
    for (int c : std::as_const(order))
        if (!checkCell(row, c, time))
            return false;
    return true;
}

bool GridBinding::isDuplicate(int row, int col, const Check &check) const
{
    QList<int> compared = check.columns();
    compared.prepend(col);
    // A check that judges the text as typed counts blanks too; one that compares the others
    // as they stand counts their blanks only.
    const auto judged = [&](int r, int c) {
        return check.readsTyped() ? m_grid.text(r, c) : m_grid.text(r, c).trimmed();
    };
    const auto otherText = [&](int r, int c) {
        return check.comparesOthersAsTheyStand() ? m_grid.text(r, c) : judged(r, c);
    };
    // Row a's text, as the other rows are compared, against row b's as judged.
    const auto same = [&](int a, int b) {
        return std::all_of(compared.begin(), compared.end(), [&](int c) {
            return otherText(a, c).compare(judged(b, c), check.caseSensitivity()) == 0;
        });
    };
    const int last = m_grid.maxRows();
    // Where a repeat anywhere counts, every pair of rows; else the changed row and each other.
    if (check.comparesAllRows()) {
        for (int a = 1; a < last; ++a)
            for (int b = a + 1; b <= last; ++b)
                if (same(a, b))
                    return true;
        return false;
    }
    for (int other = 1; other <= last; ++other)
        if (other != row && same(other, row))
            return true;
    return false;
}

bool GridBinding::lookUp(int row, int col, const Check &check)
{
    // A look-up that judges the text as typed looks up its blanks too.
    const QString text = m_grid.text(row, col);
    return check.lookUpKey(check.readsTyped() ? text : text.trimmed(), m_columns[col - 1].property,
                           [&](const QString &property, const std::optional<QVariant> &value) {
                               if (const int c = columnOf(property); c > 0)
                                   m_grid.setText(row, c,
                                                  value ? valueText(m_grid.column(c).format, *value)
                                                        : QString());
                           });
}

GridBinding::Outcome GridBinding::failed(int row, int col, const Check &check, int resetCol,
                                         Check::When time)
{
    sayCheck(check.message());
    if (check.column() > 0)
        resetCol = col = check.column();
    if (const std::optional<QString> reset = check.resetText(true))
        m_grid.setText(row, resetCol, *reset);
    // A refusal of an entry, or of the Enter that ends the last line, keeps the cursor against
    // the move the grid makes next, unless the check leaves it to that move.
    const bool entry = time == Check::OnChange || time == Check::OnEnterAtEnd;
    if (check.returnsFocus())
        entry ? keepCell(m_grid, row, col) : returnToCell(m_grid, row, col);
    return time == Check::OnChange && check.goesOn() ? Outcome::GoneOn : Outcome::Refused;
}

void GridBinding::setEditing(bool editing)
{
    if (QWidget *editor = m_grid.indexWidget(m_grid.currentIndex()); editor && !editing)
        Q_EMIT m_grid.itemDelegate()->closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    m_grid.setOperationMode(editing ? Grid::OperationMode::Normal
                                    : Grid::OperationMode::ExtendedSelection);
}

int GridBinding::keyColumn() const
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (m_columns[c - 1].key)
            return c;
    return 1;
}

void GridBinding::lockKeys(bool locked)
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (m_columns[c - 1].key)
            m_grid.setColumnLocked(c, locked);
    keysAsTheirColumn();
}

void GridBinding::keysAsTheirColumn()
{
    for (int c = 1; c <= m_columns.size(); ++c)
        if (m_columns[c - 1].key)
            for (int row = 1; row <= m_grid.maxRows(); ++row)
                m_grid.setCellLocked(row, c, std::nullopt);
}

void GridBinding::holdStoredRows(int stored, bool editable, bool keysEditable)
{
    releaseStoredRows();
    for (int row = 1; row <= std::min(stored, m_grid.maxRows()); ++row)
        for (int c = 1; c <= m_columns.size(); ++c)
            if (((m_columns[c - 1].key && !(editable && keysEditable)) || !editable) &&
                !m_grid.isCellLocked(row, c)) {
                m_grid.setCellLocked(row, c, true);
                m_held.append({row, c});
            }
}

void GridBinding::releaseStoredRows()
{
    // Only the cells the hold locked: the rest keep what the window gave them.
    for (const QPoint &cell : std::as_const(m_held))
        m_grid.setCellLocked(cell.x(), cell.y(), std::nullopt);
    m_held.clear();
}

int GridBinding::firstColumn() const
{
    for (int c = 1; c <= m_grid.maxCols(); ++c)
        if (!m_grid.column(c).hidden && m_grid.column(c).width > 0)
            return c;
    return 1;
}

void spreadWhileAlone(qe::widgets::Grid &grid, int row, int col)
{
    int holding = 0;
    for (int r = 1; r <= grid.maxRows(); ++r)
        if (!grid.text(r, col).isEmpty() && ++holding > 1)
            return;
    const QString text = grid.text(row, col);
    for (int r = 1; r <= grid.maxRows(); ++r)
        grid.setText(r, col, text);
}

void greyEverySecondRow(qe::widgets::Grid &grid, int row, int firstCol, int firstShaded)
{
    if ((row - firstShaded) % 2 != 0)
        return;
    for (int col = firstCol; col <= grid.maxCols(); ++col)
        grid.setBackColor(row, col, ShadedGrey);
}

} // namespace frame
