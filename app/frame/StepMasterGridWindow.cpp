/*
 * Builds the toolbar and grid of a master-data window and supplies the steps its click handlers
 * are made of. Toolbar clicks go to the derived window's virtual methods, which call back into
 * these steps. beginEditing and endEditing bracket an edit and set m_mode, which the duplicate
 * check and the move to the last row read to decide whether they act.
 */
#include "StepMasterGridWindow.h"

#include "app/shell/frmAEditGrid.h"
#include "controls/toolbar/BandBar3.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QVBoxLayout>

#include <algorithm>

namespace frame {

namespace {

const QColor evenRowColor(192, 255, 255);

} // namespace

StepMasterGridWindow::StepMasterGridWindow(WindowDeclaration declaration, const QString &gridName,
                                           const QString &toolbarName,
                                           const QList<qe::widgets::GridColumn> &columns,
                                           QWidget *parent)
    : FunctionWindow(std::move(declaration), parent), m_grid(new qe::widgets::Grid(this)),
      m_bar(new toolbar::BandBar3(this))
{
    m_grid->setObjectName(gridName);
    m_bar->setObjectName(toolbarName);
    m_grid->setMaxCols(int(columns.size()));
    for (int c = 0; c < columns.size(); ++c) {
        m_grid->setColumn(c + 1, columns[c]);
        // Kept by position from 0, while the grid counts columns from 1; column 3 has its width at
        // index 2.
        m_designWidths.append(columns[c].width);
    }
    m_grid->setMaxRows(0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_grid, 1);

    using toolbar::BandBar;
    // The lambdas call the virtual methods only when a click comes, so they reach the derived
    // window's own versions.
    handle(m_bar, &BandBar::AddClick, [this] { AddClick(); });
    handle(m_bar, &BandBar::UpdateClick, [this] { UpdateClick(); });
    handle(m_bar, &BandBar::SaveClick, [this] { SaveClick(); });
    handle(m_bar, &BandBar::NullClick, [this] { NullClick(); });
    handle(m_bar, &BandBar::DeleteClick, [this] { DeleteClick(); });
    handle(m_bar, &BandBar::ExitClick, [this] { close(); });
}

void StepMasterGridWindow::viewingSettings()
{
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::ExtendedSelection);
}

void StepMasterGridWindow::beginEditing(WindowMode mode)
{
    m_bar->setRightStr(QStringLiteral("00000"));
    m_bar->setRightNull(QStringLiteral("1"));
    m_bar->setRightSave(QStringLiteral("1"));
    m_mode = mode;
    m_grid->setOperationMode(qe::widgets::Grid::OperationMode::Normal);
}

void StepMasterGridWindow::refreshRights(const QString &rightCode)
{
    ApplyToolbarRights(*m_bar, rightCode);
    // Runs after the rights, on the toolbar as they left it.
    applyEmptyListRule(*m_bar, *m_grid);
}

void StepMasterGridWindow::endEditing(const QString &rightCode)
{
    m_bar->setRightSave(QStringLiteral("0"));
    m_bar->setRightNull(QStringLiteral("0"));
    viewingSettings();
    refreshRights(rightCode);
    m_mode = WindowMode::Viewing;
}

void StepMasterGridWindow::fillRows(int count, const std::function<void(int)> &writeRow)
{
    // Rows from an earlier fill stay as well, so a window that wants an empty list clears the grid
    // itself.
    if (count == 0)
        return;
    m_grid->setMaxRows(count);
    for (int row = 1; row <= count; ++row) {
        writeRow(row);
        // Rows 2, 4, 6 and so on are coloured after writeRow, over any back colour it gave them.
        if (row % 2 == 0) {
            for (int col = 1; col <= m_grid->maxCols(); ++col)
                m_grid->setBackColor(row, col, evenRowColor);
        }
    }
}

void StepMasterGridWindow::appendRow()
{
    // The new row takes no stripe, even at an even number; only fillRows colours rows.
    m_grid->setMaxRows(m_grid->maxRows() + 1);
}

void StepMasterGridWindow::showColumns(int first, int last, bool shown)
{
    for (int col = first; col <= last; ++col)
        m_grid->setColHidden(col, !shown);
    if (shown)
        designWidths(first, last);
}

void StepMasterGridWindow::designWidths(int first, int last)
{
    // first and last must lie within the columns given to the constructor, since the widths are
    // looked up unchecked.
    for (int col = first; col <= last; ++col)
        m_grid->setColWidth(col, m_designWidths[col - 1]);
}

bool StepMasterGridWindow::rejectDuplicate(int col, const QString &message)
{
    // The braces choose the list overload: a combination of one column, which is also the one
    // emptied.
    return rejectDuplicate({col}, col, message);
}

bool StepMasterGridWindow::rejectDuplicate(const QList<int> &cols, int emptiedCol,
                                           const QString &message)
{
    if (m_mode == WindowMode::Viewing)
        return false;
    // The active row must be the one just edited, as it is compared with the others and loses its
    // text.
    const int active = m_grid->activeRow();
    const auto sameAsActive = [&](int row) {
        // cols must name at least one column: with an empty list every other row would count as
        // equal. Two blank texts are equal too.
        return std::all_of(cols.begin(), cols.end(), [&](int col) {
            return m_grid->text(row, col).trimmed() == m_grid->text(active, col).trimmed();
        });
    };
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        // With "A1" in row 1 and "A1 " typed in active row 3, row 1 matches, row 3 is emptied and
        // the search ends, so the message shows once.
        if (row != active && sameAsActive(row)) {
            say(message);
            m_grid->setText(active, emptiedCol, QString());
            return true;
        }
    }
    return false;
}

void StepMasterGridWindow::keepToLastRow(int col)
{
    // While modifying, the clicked cell stays active, since any row may be edited.
    if (m_mode == WindowMode::Adding && m_grid->maxRows() > 0)
        m_grid->setActiveCell(m_grid->maxRows(), col);
}

void StepMasterGridWindow::headerEditorOrLastRow(int col, int row)
{
    if (row == 0)
        shell::frmAEditGrid::editHeader(*m_grid, col, row);
    else
        keepToLastRow(col);
}

bool StepMasterGridWindow::confirm(const QString &question)
{
    // Any answer other than OK counts as a refusal.
    return qe::ui::msgBox(question, qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok;
}

void StepMasterGridWindow::removeActiveRow()
{
    // Asks nothing itself; the question is the separate step confirm.
    m_grid->deleteRow(m_grid->activeRow());
}

} // namespace frame
