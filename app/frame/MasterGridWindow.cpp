#include "MasterGridWindow.h"

#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/TypedText.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace frame {

using toolbar::Command;

namespace {

const QColor evenRowColor(192, 255, 255);

} // namespace

std::unique_ptr<qe::Record> copyOf(const qe::Record &record)
{
    std::unique_ptr<qe::Record> copy = record.recordType().create();
    for (const qe::Property &p : record.recordType().properties())
        p.put(*copy, p.get(record));
    return copy;
}

MasterGridWindow::MasterGridWindow(MasterGridDeclaration declaration,
                                   std::unique_ptr<RecordSource> source, QWidget *parent)
    : FunctionWindow(declaration.window, parent), m_master(std::move(declaration)),
      m_source(std::move(source)), m_grid(new qe::widgets::Grid(this)),
      m_bar(makeToolbar(m_master.toolbarKind, this)),
      m_binding(new GridBinding(*m_grid, m_master.columns, [this] { return m_mode; })),
      m_commands(new CommandTable(*m_bar,
                                  m_master.commands.isEmpty() ? masterDataCommands()
                                                              : m_master.commands,
                                  [this] { ApplyToolbarRights(*m_bar, m_master.rightCode); }))
{
    m_grid->setObjectName(m_master.gridName);
    m_bar->setObjectName(m_master.toolbarName);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    if (!m_master.views.isEmpty()) {
        m_viewFrame = new QGroupBox(this);
        m_viewFrame->setObjectName(QStringLiteral("Frame1"));
        auto *buttons = new QHBoxLayout(m_viewFrame);
        for (int v = 0; v < m_master.views.size(); ++v) {
            auto *button = new QRadioButton(m_master.views[v].caption, m_viewFrame);
            button->setObjectName(m_master.views[v].name);
            button->setChecked(v == 0);
            buttons->addWidget(button);
            m_viewButtons.append(button);
            handle(button, &QRadioButton::clicked, [this, v](bool) { viewClicked(v); });
        }
        buttons->addStretch();
        layout->addWidget(m_viewFrame);
    }
    layout->addWidget(m_grid, 1);

    m_commands->onEditing(*this);
    using qe::widgets::Grid;
    // After the binding's checks of the same change.
    handle(m_grid, &Grid::changed, [this](int, int row) { storedRowTyped(row); });
    handle(m_binding, &GridBinding::changeAccepted, [this](int row, int) {
        if (m_mode == WindowMode::Adding && shown(row) &&
            m_master.storedWhileAdding == StoredWhileAdding::Saved)
            m_changedWhileAdding.insert(row);
    });
    handle(m_grid, &Grid::cellClicked, [this](int col, int row) { gridClick(col, row, false); });
    if (m_master.enterWritesRow)
        handle(m_grid, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { enterAtEnd(key); });
    handle(m_grid, &Grid::cellDoubleClicked,
           [this](int col, int row) { gridClick(col, row, true); });
}

const qe::Record *MasterGridWindow::shown(int row) const
{
    return row >= 1 && row <= int(m_shown.size()) ? m_shown[row - 1].get() : nullptr;
}

std::unique_ptr<qe::Record> MasterGridWindow::readRow(int row) const
{
    std::unique_ptr<qe::Record> record = m_source->blank();
    m_binding->readRow(row, *record);
    return record;
}

void MasterGridWindow::Form_Load()
{
    // The first view's columns keep what a saved layout hid, with their designed widths.
    for (int v = 1; v < m_master.views.size(); ++v)
        for (int col = m_master.views[v].first; col <= m_master.views[v].last; ++col)
            m_grid->setColHidden(col, true);
    if (!m_master.views.isEmpty())
        for (int col = m_master.views[0].first; col <= m_master.views[0].last; ++col)
            m_grid->setColWidth(col, m_master.columns[col - 1].design.width);
    m_binding->limitToTable(m_source->table(), m_source->recordType());
    loadList();
    setMode(WindowMode::Viewing);
}

void MasterGridWindow::loadList()
{
    m_source->read();
    if (m_source->count() == 0)
        return;
    m_grid->setMaxRows(m_source->count());
    m_shown.clear();
    m_changedWhileAdding.clear();
    for (int i = 0; i < m_source->count(); ++i) {
        m_shown.push_back(copyOf(m_source->at(i)));
        showRow(i + 1, m_source->at(i));
    }
}

void MasterGridWindow::showRow(int row, const qe::Record &record)
{
    m_binding->showRow(row, record);
    if (row % 2 == 0)
        for (int col = 1; col <= m_grid->maxCols(); ++col)
            m_grid->setBackColor(row, col, evenRowColor);
}

void MasterGridWindow::refreshCommands()
{
    const bool rows = m_grid->maxRows() > 0;
    m_commands->apply(m_mode, rows);
    if (m_mode == WindowMode::Viewing && view() > 0 && m_master.views[view()].modifyOnly)
        for (Command c : {Command::Add, Command::Delete})
            m_commands->set(c, CommandState::Off);
    // Views are chosen while viewing, the one shown while modifying, the first while adding;
    // the others only over rows.
    for (int v = 0; v < m_viewButtons.size(); ++v)
        m_viewButtons[v]->setEnabled((m_mode == WindowMode::Viewing ||
                                      (m_mode == WindowMode::Modifying && v == view()) ||
                                      (m_mode == WindowMode::Adding && v == 0)) &&
                                     (v == 0 || rows));
}

void MasterGridWindow::setMode(WindowMode mode)
{
    m_mode = mode;
    if (mode != WindowMode::Adding) {
        m_binding->releaseStoredRows();
        m_changedWhileAdding.clear();
    }
    m_binding->setEditing(mode != WindowMode::Viewing);
    refreshCommands();
}

void MasterGridWindow::appendRow()
{
    m_grid->setMaxRows(m_grid->maxRows() + 1);
    returnToCell(*m_grid, m_grid->maxRows(), m_binding->firstColumn());
}

void MasterGridWindow::removeActiveRow()
{
    const int row = m_grid->activeRow();
    m_grid->deleteRow(row);
    if (row >= 1 && row <= int(m_shown.size()))
        m_shown.erase(m_shown.begin() + row - 1);
}

void MasterGridWindow::holdToRow(int row, bool hold)
{
    for (int col = 1; col <= m_grid->maxCols(); ++col) {
        if (m_grid->column(col).locked)
            continue;
        for (int other = 1; other <= m_grid->maxRows(); ++other)
            if (other != row)
                m_grid->setCellLocked(other, col, hold);
    }
}

void MasterGridWindow::keepShown(int row, const qe::Record &record)
{
    const auto at = m_shown.begin() + std::clamp(row - 1, 0, int(m_shown.size()));
    m_shown.insert(at, copyOf(record));
}

void MasterGridWindow::AddClick()
{
    m_binding->lockKeys(false);
    setMode(WindowMode::Adding);
    m_binding->holdStoredRows(int(m_shown.size()),
                              m_master.storedWhileAdding != StoredWhileAdding::ReadOnly &&
                                  mayModify());
    m_cancelUndoes = WindowMode::Adding;
    // The header row of an empty grid has its text, so the first Add gives row 1.
    if (!m_master.keyFirst.isEmpty() &&
        m_grid->text(m_grid->maxRows(), m_binding->keyColumn()).isEmpty()) {
        say(m_master.keyFirst);
        return;
    }
    appendRow();
}

void MasterGridWindow::UpdateClick()
{
    m_binding->lockKeys(true);
    // Each row is saved over the record it shows now, whatever another workstation added or
    // removed meanwhile.
    if (m_master.modifyReloads) {
        loadList();
        if (m_source->count() == 0)
            return;
    }
    setMode(WindowMode::Modifying);
    m_cancelUndoes = WindowMode::Modifying;
}

void MasterGridWindow::SaveClick()
{
    if (m_mode == WindowMode::Adding)
        saveNewRow();
    else if (m_mode == WindowMode::Modifying)
        saveModifiedRows();
    else
        finishSave();
}

void MasterGridWindow::saveNewRow()
{
    const int row = m_grid->maxRows();
    if (!saveChangedStoredRows())
        return;
    if (row < 1 || !m_binding->checkRow(row, Check::OnSave))
        return;
    std::unique_ptr<qe::Record> record = readRow(row);
    const int added = m_source->add(*record);
    if (m_master.addRefused == AddRefused::Said && added != 1) {
        say(m_master.addRefusedMessage);
        return;
    }
    if ((m_master.addRefused == AddRefused::KeyTaken && added == 2) ||
        (m_master.addRefused == AddRefused::NotAdded && added != 1)) {
        // Taken meanwhile by another workstation (or not written): the key is typed again.
        const int keyCol = m_binding->keyColumn();
        m_grid->setText(row, keyCol, QString());
        returnToCell(*m_grid, row, keyCol);
        return;
    }
    finishSave();
}

void MasterGridWindow::saveModifiedRows()
{
    for (int row = 1; row <= m_grid->maxRows(); ++row) {
        if (!m_binding->checkRow(row, Check::OnSave))
            return;
        // A row appended while modifying was written then, and has no record to rewrite.
        if (const qe::Record *former = shown(row)) {
            std::unique_ptr<qe::Record> record = readRow(row);
            if (!updateRow(*record, *former))
                return returnToCell(*m_grid, row, m_binding->firstColumn());
            // Written: a save stopped further on rewrites it over what it is now.
            m_shown[row - 1] = copyOf(*record);
        }
    }
    finishSave();
}

bool MasterGridWindow::saveChangedStoredRows()
{
    for (int row = 1; row <= int(m_shown.size()); ++row) {
        if (!m_changedWhileAdding.contains(row))
            continue;
        if (!m_binding->checkRow(row, Check::OnSave))
            return false;
        std::unique_ptr<qe::Record> record = readRow(row);
        if (!updateRow(*record, *m_shown[row - 1])) {
            returnToCell(*m_grid, row, m_binding->firstColumn());
            return false;
        }
        // Written: a save stopped further on does not write it again.
        m_shown[row - 1] = copyOf(*record);
        m_changedWhileAdding.remove(row);
    }
    return true;
}

void MasterGridWindow::storedRowTyped(int row)
{
    if (m_mode == WindowMode::Adding && m_master.storedWhileAdding == StoredWhileAdding::Undone)
        if (const qe::Record *stored = shown(row)) {
            m_binding->showRow(row, *stored);
            m_changedWhileAdding.remove(row);
        }
}

bool MasterGridWindow::mayModify()
{
    return readRightsRow(m_master.rightCode).ModifyRight == 1;
}

bool MasterGridWindow::updateRow(qe::Record &record, const qe::Record &former)
{
    const int answer = m_source->update(record, former);
    return !m_master.updateWritten || answer == *m_master.updateWritten;
}

void MasterGridWindow::finishSave()
{
    loadList();
    setMode(WindowMode::Viewing);
}

void MasterGridWindow::NullClick()
{
    // Viewing first, so no editor opens on the row the cursor falls back to.
    m_binding->setEditing(false);
    if (m_cancelUndoes == WindowMode::Adding && m_grid->maxRows() > 0)
        m_grid->setMaxRows(m_grid->maxRows() - 1);
    else if (m_cancelUndoes == WindowMode::Modifying)
        loadList();
    setMode(WindowMode::Viewing);
}

void MasterGridWindow::enterAtEnd(int key)
{
    const EnterWritesRow &enter = *m_master.enterWritesRow;
    const int row = m_grid->activeRow();
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_mode == WindowMode::Viewing ||
        (m_mode == WindowMode::Modifying && !enter.whileModifying) || row != m_grid->maxRows() ||
        m_grid->activeCol() != m_grid->maxCols())
        return;
    m_cancelUndoes = WindowMode::Adding;
    const int keyCol = m_binding->keyColumn();
    if (m_grid->text(row, keyCol).isEmpty()) {
        say(enter.keyMissing);
        return;
    }
    if (keyCol < m_grid->maxCols() && m_grid->text(row, keyCol + 1).isEmpty()) {
        say(enter.nameMissing);
        return;
    }
    appendRow();
    std::unique_ptr<qe::Record> record = enter.typedColumns.isEmpty() ? m_source->blank() : readRow(row);
    for (int col = 1; col <= m_grid->maxCols(); ++col) {
        const QString property = m_master.columns.value(col - 1).property;
        if (!property.isEmpty() && (enter.typedColumns.isEmpty() || enter.typedColumns.contains(col)))
            putText(*record, property, m_grid->text(row, col));
    }
    if (m_source->add(*record) == 1) {
        keepShown(row, *record);
        return;
    }
    // A row the table refused (the tiers said why) is typed again: the opened row goes, the
    // key is emptied.
    m_grid->setMaxRows(m_grid->maxRows() - 1);
    if (!enter.refused.isEmpty())
        say(enter.refused);
    m_grid->setText(row, keyCol, {});
    returnToCell(*m_grid, row, keyCol);
}

void MasterGridWindow::DeleteClick()
{
    const int keyCol = m_binding->keyColumn();
    const int row = m_grid->activeRow();
    if (m_grid->maxRows() < 1 || m_grid->text(1, keyCol).isEmpty() || row < 1) {
        say(m_master.nothingToDelete);
        return;
    }
    if (isReferenced(row)) {
        say(m_master.referencedBy.message);
        return;
    }
    if (!confirm(deleteQuestionOf(row)))
        return;
    std::unique_ptr<qe::Record> record = deletedRecordOf(row);
    m_source->remove(*record);
    removeActiveRow();
    refreshCommands();
}

QString MasterGridWindow::deleteQuestionOf(int row) const
{
    return m_master.deleteQuestion.arg(m_master.deleteNamesRowNumber
                                           ? QString::number(row)
                                           : m_grid->text(row, m_binding->keyColumn()));
}

std::unique_ptr<qe::Record> MasterGridWindow::deletedRecordOf(int row) const
{
    std::unique_ptr<qe::Record> record = m_source->blank();
    putText(*record, m_source->keyProperty(), m_grid->text(row, m_binding->keyColumn()));
    return record;
}

bool MasterGridWindow::isReferenced(int row) const
{
    const KeyReference &ref = m_master.referencedBy;
    if (ref.table.isEmpty())
        return false;
    const QString sql =
        QStringLiteral("select 1 from %1 where %2 = ? limit 1").arg(ref.table, ref.column);
    const QString key = m_grid->text(row, m_binding->keyColumn()).trimmed();
    // A number bound against a text column makes the server compare the two as numbers; a
    // key that begins with no number is looked for as its text (as a number it would be 0,
    // which every code without a number is).
    static const QRegularExpression beginsWithNumber(QStringLiteral("^[+-]?\\.?\\d"));
    const bool number = ref.numeric && beginsWithNumber.match(key).hasMatch();
    const QVariant value = number ? QVariant(qe::db::leadingNumber(key)) : QVariant(key);
    return qe::db::Connection::ofThread().exec({sql, {value}}).next();
}

void MasterGridWindow::gridClick(int col, int row, bool twice)
{
    if (twice && row == 0 && declaration().loadsGridLayouts)
        shell::frmAEditGrid::editHeader(*m_grid, col, row);
    else if (m_mode == WindowMode::Adding && m_grid->maxRows() > 0)
        m_grid->setActiveCell(m_grid->maxRows(), col);
}

bool MasterGridWindow::confirm(const QString &question)
{
    return qe::ui::msgBox(question, qe::ui::Buttons::OkCancel) == qe::ui::Answer::Ok;
}

int MasterGridWindow::view() const
{
    for (int v = 0; v < m_viewButtons.size(); ++v)
        if (m_viewButtons[v]->isChecked())
            return v;
    return 0;
}

void MasterGridWindow::showView(int view)
{
    m_viewButtons[view]->setChecked(true);
    for (int v = 0; v < m_master.views.size(); ++v) {
        for (int col = m_master.views[v].first; col <= m_master.views[v].last; ++col) {
            m_grid->setColHidden(col, v != view);
            if (v == view)
                m_grid->setColWidth(col, m_master.columns[col - 1].design.width);
        }
    }
}

void MasterGridWindow::viewClicked(int view)
{
    showView(view);
    loadList();
    setMode(WindowMode::Viewing);
}

} // namespace frame
