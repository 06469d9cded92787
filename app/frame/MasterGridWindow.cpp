#include "MasterGridWindow.h"

#include "app/shell/frmAEditGrid.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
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
                                  [this] {
                                      if (m_master.rightsReadAtOpening)
                                          applyRightsRow(*m_bar, m_rights, false, false);
                                      else
                                          ApplyToolbarRights(*m_bar, m_master.rightCode);
                                  }))
{
    m_grid->setObjectName(m_master.gridName);
    m_bar->setObjectName(m_master.toolbarName);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (m_master.toolbarWidth > 0) {
        m_bar->setFixedWidth(m_master.toolbarWidth / 15);
        layout->addWidget(m_bar, 0, Qt::AlignLeft);
    } else {
        layout->addWidget(m_bar);
    }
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
            // Views switch while viewing. Adding or modifying leaves only the shown view's
            // button on, and a click on it keeps the entries and the mode.
            handle(button, &QRadioButton::clicked, [this, v](bool) {
                if (m_mode == WindowMode::Viewing)
                    viewClicked(v);
            });
        }
        buttons->addStretch();
        layout->addWidget(m_viewFrame);
    }
    layout->addWidget(m_grid, 1);
    if (!m_master.gridFollowsWindow)
        keepOpeningSize(*m_grid);

    m_commands->onEditing(*this);
    using qe::widgets::Grid;
    // After the binding's checks of the same change.
    handle(m_grid, &Grid::changed, [this](int, int row) {
        storedRowTyped(row);
        if (m_mode == WindowMode::Modifying && shown(row))
            m_typedWhileModifying.insert(row);
    });
    handle(m_binding, &GridBinding::changeAccepted, [this](int row, int) {
        if (m_mode == WindowMode::Adding && shown(row) &&
            m_master.storedWhileAdding == StoredWhileAdding::Saved)
            m_changedWhileAdding.insert(row);
    });
    handle(m_grid, &Grid::cellClicked, [this](int col, int row) { gridClick(col, row, false); });
    if (m_master.enterWritesRow)
        handle(m_grid, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { enterAtEnd(key); });
    if (m_master.enterSaves)
        handle(m_grid, &Grid::keyDown, [this](int key, Qt::KeyboardModifiers) { enterSaves(key); });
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
    if (m_master.rightsReadAtOpening)
        m_rights = readRightsRow(m_master.rightCode);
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
    if (m_source->count() == 0 && m_master.keepsGridOnEmptyReading)
        return;
    // Where declared, an empty reading empties the grid: no row shows a record the table no
    // longer holds.
    m_grid->setMaxRows(m_source->count());
    // The rows kept keep no key opened for a row not stored then.
    m_binding->keysAsTheirColumn();
    m_shown.clear();
    m_changedWhileAdding.clear();
    m_typedWhileModifying.clear();
    for (int i = 0; i < m_source->count(); ++i) {
        m_shown.push_back(copyOf(m_source->at(i)));
        showRow(i + 1, m_source->at(i));
    }
}

void MasterGridWindow::emptyGrid()
{
    m_grid->setMaxRows(0);
    m_shown.clear();
    m_changedWhileAdding.clear();
    m_typedWhileModifying.clear();
}

void MasterGridWindow::showRow(int row, const qe::Record &record)
{
    m_binding->showRow(row, record);
    if (row % 2 == 0)
        for (int col = 1; col <= m_grid->maxCols(); ++col)
            if (m_master.shadedColumns.isEmpty() || m_master.shadedColumns.contains(col))
                m_grid->setBackColor(row, col, evenRowColor);
}

void MasterGridWindow::refreshCommands()
{
    const bool rows = m_grid->maxRows() > 0;
    m_commands->apply(m_mode, rows);
    if (m_editCommandsOn && m_mode != WindowMode::Viewing)
        m_commands->applyViewingStates({Command::Add, Command::Update, Command::Delete}, rows);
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
    m_deleteDuringEdit = false;
    m_editCommandsOn = false;
    if (mode != WindowMode::Adding) {
        m_binding->releaseStoredRows();
        m_changedWhileAdding.clear();
    }
    if (mode != WindowMode::Modifying)
        m_typedWhileModifying.clear();
    m_binding->setEditing(mode != WindowMode::Viewing);
    refreshCommands();
}

void MasterGridWindow::appendRow()
{
    appendRowWithCursor(m_binding->firstColumn());
}

void MasterGridWindow::appendEnteredRow()
{
    appendRowWithCursor(m_master.enterRowOnHeader ? 0 : m_binding->firstColumn());
}

void MasterGridWindow::appendRowWithCursor(int col)
{
    m_grid->setMaxRows(m_grid->maxRows() + 1);
    // While modifying the keys are locked; the new row takes its key, its editor open as the
    // cursor arrives.
    if (m_mode == WindowMode::Modifying)
        m_grid->setCellLocked(m_grid->maxRows(), m_binding->keyColumn(), false);
    if (col == 0)
        m_grid->setActiveCell(m_grid->maxRows(), 0);
    else
        returnToCell(*m_grid, m_grid->maxRows(), col);
}

void MasterGridWindow::removeActiveRow()
{
    const int row = m_grid->activeRow();
    m_grid->deleteRow(row);
    if (row >= 1 && row <= int(m_shown.size()))
        m_shown.erase(m_shown.begin() + row - 1);
}

void MasterGridWindow::dropLoneRowWithoutKey(bool trimmed)
{
    if (m_grid->maxRows() != 1)
        return;
    const int keyCol = m_binding->keyColumn();
    const QString key = m_grid->text(1, keyCol);
    if (!(trimmed ? key.trimmed() : key).isEmpty())
        return;
    m_grid->setActiveCell(1, keyCol);
    removeActiveRow();
    endDelete();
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
    // Rows above it that no save stored keep their places empty, so that every row stays
    // paired with the record it shows.
    if (row - 1 > int(m_shown.size()))
        m_shown.resize(row - 1);
    m_shown.insert(m_shown.begin() + std::max(row - 1, 0), copyOf(record));
}

void MasterGridWindow::AddClick()
{
    // The header row of an empty grid has its text, so the first Add gives row 1.
    const bool refused = !m_master.keyFirst.isEmpty() && !lastRowFilled();
    if (refused && m_master.keyFirstLeavesGrid) {
        refuseAdd(m_master.keyFirst);
        return;
    }
    m_binding->lockKeys(false);
    setMode(WindowMode::Adding);
    m_binding->holdStoredRows(int(m_shown.size()),
                              m_master.storedWhileAdding != StoredWhileAdding::ReadOnly &&
                                  mayModify());
    m_cancelUndoes = WindowMode::Adding;
    if (refused) {
        say(m_master.keyFirst);
        return;
    }
    if (m_master.addMovesCursor) {
        appendRow();
        return;
    }
    // The cursor stays where it is: on the first cell the grid stands on until it is first moved.
    m_grid->setMaxRows(m_grid->maxRows() + 1);
}

void MasterGridWindow::refuseAdd(const QString &message)
{
    const bool editing = m_grid->operationMode() == qe::widgets::Grid::OperationMode::Normal;
    setMode(WindowMode::Adding);
    m_binding->setEditing(editing);
    m_cancelUndoes = WindowMode::Adding;
    say(message);
}

bool MasterGridWindow::lastRowFilled() const
{
    return !m_grid->text(m_grid->maxRows(), m_binding->keyColumn()).isEmpty();
}

void MasterGridWindow::UpdateClick()
{
    m_binding->lockKeys(true);
    // Each row is saved over the record it shows now, whatever another workstation added or
    // removed meanwhile.
    if (m_master.modifyReloads && !m_master.readOnce) {
        loadList();
        if (m_source->count() == 0 && m_master.modifyNeedsRecords) {
            refreshCommands();
            return;
        }
    }
    setMode(WindowMode::Modifying);
    m_cancelUndoes = WindowMode::Modifying;
    if (m_master.modifyStartsAtFirstCell && m_grid->maxRows() > 0) {
        m_grid->setActiveCell(1, m_binding->firstColumn());
        m_grid->setFocus();
    }
}

void MasterGridWindow::SaveClick()
{
    if (m_mode == WindowMode::Adding)
        saveNewRow();
    else if (m_mode == WindowMode::Modifying)
        saveModified();
    else
        finishSave();
}

bool MasterGridWindow::writeWhole(const std::function<bool()> &writes, bool *failed)
{
    // A deadlock runs the writes again from the start: only the last run's rows count.
    constexpr qint16 failed_ = -1;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), failed_, [&]() -> qint16 {
        m_written.clear();
        m_recordGone = false;
        return writes() ? 1 : 0;
    });
    if (failed)
        *failed = done == failed_;
    if (std::exchange(m_recordGone, false) && done == 0)
        say(changedMeanwhileText(ChangedMeanwhile::RecordGone));
    if (done == 1) {
        for (auto &[row, record] : m_written) {
            if (row >= 1 && row <= int(m_shown.size())) {
                m_shown[row - 1] = std::move(record);
            } else if (row == int(m_shown.size()) + 1) { // a row added joins the shown ones
                m_shown.push_back(std::move(record));
                // Stored: its key locks as the other stored keys do.
                m_grid->setCellLocked(row, m_binding->keyColumn(), std::nullopt);
            }
        }
    }
    m_written.clear();
    return done == 1;
}

void MasterGridWindow::wrote(int row, const qe::Record &record)
{
    m_written.emplace_back(row, copyOf(record));
}

void MasterGridWindow::saveNewRow()
{
    // The last row, or every row Enter opened where it writes none of them.
    const bool together = m_master.enterWritesRow && !m_master.enterWritesRow->writes;
    const int first = together ? int(m_shown.size()) + 1 : m_grid->maxRows();
    const auto onLastRowsHeader = [this] { m_grid->setActiveCell(m_grid->maxRows(), 0); };
    if (m_master.saveFromRowHeader)
        onLastRowsHeader();
    int row = first;
    bool checked = false;
    int added = 0;
    std::unique_ptr<qe::Record> record;
    bool failed = false;
    // The stored rows changed meanwhile and the new rows are written together or not at all.
    const auto writes = [&] {
        checked = false;
        if (!saveChangedStoredRows())
            return false;
        for (row = std::max(first, 1); row <= m_grid->maxRows(); ++row) {
            checked = m_binding->checkRow(row, Check::OnSave);
            if (!checked)
                return false;
            record = readRow(row);
            added = m_source->add(*record);
            if (added != 1 && m_master.addRefused != AddRefused::Never)
                return false;
        }
        return checked;
    };
    const bool written = writeWhole(writes, &failed);
    m_addStored = written && added == 1;
    if (!checked) {
        // A check refused: its message said why, the cursor is on its cell or the row header.
        if (m_master.saveFromRowHeader)
            onLastRowsHeader();
        return;
    }
    if (written) {
        // A list read once keeps the new row, which shows its record (and is held) from now.
        if (m_master.readOnce)
            keepShown(first, *record);
        finishSave();
        return;
    }
    if (m_master.addRefused == AddRefused::Said) {
        if (!m_master.addRefusedMessage.isEmpty())
            say(m_master.addRefusedMessage);
        return;
    }
    // The database failed: its box and the business class's were shown once the transaction
    // ended.
    if (failed && m_master.addFailed == AddFailed::EndsSave)
        return finishSave();
    // Taken meanwhile by another workstation, not written, or failed: the key is typed again
    // (a failure at the commit comes after the last row's add).
    const int keyCol = m_binding->keyColumn();
    row = std::min(row, m_grid->maxRows());
    m_grid->setText(row, keyCol, QString());
    if (m_master.saveFromRowHeader)
        return onLastRowsHeader();
    returnToCell(*m_grid, row, keyCol);
}

void MasterGridWindow::saveModified()
{
    // Every row or none: a row refused leaves the rows before it unwritten too.
    if (writeWhole([this] { return saveModifiedRows(); }))
        finishSave();
}

bool MasterGridWindow::saveModifiedRows()
{
    if (m_master.modifySaves == ModifySaves::DifferingRows)
        for (int row = 1; row <= m_grid->maxRows(); ++row)
            if (!m_binding->checkRow(row, Check::OnSave))
                return false;
    for (int row = 1; row <= m_grid->maxRows(); ++row)
        if (!saveModifiedRow(row))
            return false;
    return true;
}

bool MasterGridWindow::saveModifiedRow(int row)
{
    const ModifySaves saves = m_master.modifySaves;
    const qe::Record *former = shown(row);
    // A row nobody typed into keeps what the table holds, also a change made elsewhere.
    if (saves == ModifySaves::TypedRows && former && !m_typedWhileModifying.contains(row))
        return true;
    const bool checked = !m_master.modifyChecksLastRow || row == m_grid->maxRows();
    if (saves != ModifySaves::DifferingRows && checked &&
        !m_binding->checkRow(row, Check::OnSave))
        return false;
    std::unique_ptr<qe::Record> record = readRow(row);
    // A row opened while modifying and filled without Enter has no stored key to be written
    // over: it is added, as Enter would have.
    if (!former)
        return addModifiedRow(row, *record);
    if (saves == ModifySaves::DifferingRows && sameBoundValues(*record, *former))
        return true;
    bool written = false;
    try {
        written = updateRow(*record, *former);
    } catch (qe::db::DbError &e) {
        // The database failed on the row: its message first (also where the data tier
        // left it to the save, as for a deadlock), then the window's own.
        if (!e.reported()) {
            qe::db::report(qe::db::Trap::error(), e);
            e.setReported();
        }
        updateRefusedAt(row);
        throw;
    }
    if (!written) {
        updateRefusedAt(row);
        return false;
    }
    wrote(row, *record);
    return true;
}

bool MasterGridWindow::addModifiedRow(int row, qe::Record &record)
{
    if (m_source->add(record) == 1) {
        wrote(row, record);
        return true;
    }
    // Taken meanwhile (the tiers said why, or a key another workstation added): the key is
    // typed again.
    const int keyCol = m_binding->keyColumn();
    m_grid->setText(row, keyCol, QString());
    returnToCell(*m_grid, row, keyCol);
    return false;
}

void MasterGridWindow::updateRefusedAt(int row)
{
    if (!m_recordGone && !m_master.updateRefusedMessage.isEmpty())
        say(m_master.updateRefusedMessage);
    returnToCell(*m_grid, row, m_binding->firstColumn());
}

bool MasterGridWindow::sameBoundValues(const qe::Record &record, const qe::Record &former) const
{
    for (const ColumnBinding &column : m_master.columns)
        if (!column.property.isEmpty() && qe::getProperty(record, column.property) !=
                                              qe::getProperty(former, column.property))
            return false;
    return true;
}

bool MasterGridWindow::saveChangedStoredRows()
{
    for (int row = 1; row <= int(m_shown.size()); ++row) {
        if (!m_changedWhileAdding.contains(row) || !m_shown[row - 1])
            continue;
        if (!m_binding->checkRow(row, Check::OnSave))
            return false;
        std::unique_ptr<qe::Record> record = readRow(row);
        if (!updateRow(*record, *m_shown[row - 1])) {
            returnToCell(*m_grid, row, m_binding->firstColumn());
            return false;
        }
        wrote(row, *record);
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
    return (m_master.rightsReadAtOpening ? m_rights : readRightsRow(m_master.rightCode))
               .ModifyRight == 1;
}

bool MasterGridWindow::updateRow(qe::Record &record, const qe::Record &former)
{
    const int answer = m_source->update(record, former);
    // A row another workstation deleted meanwhile is told once the save's transaction ends.
    if (answer == RecordSource::RecordGone) {
        m_recordGone = true;
        return false;
    }
    return !m_master.updateWritten || answer == *m_master.updateWritten;
}

void MasterGridWindow::finishSave()
{
    if (!m_master.readOnce)
        loadList();
    browse();
}

void MasterGridWindow::browse()
{
    setMode(WindowMode::Viewing);
    if (m_master.browseFocusesGrid)
        m_grid->setFocus();
}

void MasterGridWindow::Form_Activate()
{
    // Another window may have changed the user's rights meanwhile; the window's own states
    // decide over what the rights give.
    if (m_master.editCommandsOnActivation && m_mode != WindowMode::Viewing)
        m_editCommandsOn = true;
    refreshCommands();
}

void MasterGridWindow::NullClick()
{
    // Viewing first, so no editor opens on the row the cursor falls back to.
    m_binding->setEditing(false);
    // The last row typed since Add goes (the ones Enter wrote stay) and a stored row typed
    // into meanwhile shows its record again; or, as the window says, the list is read again,
    // which takes every row no save stored and shows every stored row as the table holds it.
    if (m_cancelUndoes == WindowMode::Adding) {
        const int stored = int(m_shown.size());
        if (m_master.cancelReadsList) {
            // The rows no save stored go first, also where the reading finds none to show.
            m_grid->setMaxRows(std::min(m_grid->maxRows(), stored));
            loadList();
        } else if (m_grid->maxRows() > stored)
            m_grid->setMaxRows(m_grid->maxRows() - 1);
        if (!m_master.cancelReadsList)
            for (int row : std::as_const(m_changedWhileAdding))
                if (const qe::Record *stored = shown(row))
                    m_binding->showRow(row, *stored);
    } else if (m_cancelUndoes == WindowMode::Modifying && m_master.readOnce)
        for (int row = 1; row <= int(m_shown.size()); ++row) {
            if (const qe::Record *stored = shown(row))
                m_binding->showRow(row, *stored);
        }
    else if (m_cancelUndoes == WindowMode::Modifying)
        loadList();
    browse();
}

void MasterGridWindow::enterAtEnd(int key)
{
    const EnterWritesRow &enter = *m_master.enterWritesRow;
    const int row = m_grid->activeRow();
    if (!enterOnLastCell(key, enter.whileModifying))
        return;
    // Cancel of a modification still reads the list again, whatever rows Enter opened.
    if (m_mode == WindowMode::Adding)
        m_cancelUndoes = WindowMode::Adding;
    const int keyCol = m_binding->keyColumn();
    const auto missing = [&](int col, const QString &message) {
        if (m_grid->text(row, col).isEmpty()) {
            say(message);
            if (enter.cursorToMissing)
                returnToCell(*m_grid, row, col);
            return true;
        }
        return false;
    };
    if (missing(keyCol, enter.keyMissing) ||
        (keyCol < m_grid->maxCols() && missing(keyCol + 1, enter.nameMissing)))
        return;
    // Rows entered so are saved together; a stored row is in the table already, so the next
    // row opens with the stored one as it stands.
    if (!enter.writes || shown(row)) {
        appendEnteredRow();
        return;
    }

    // The finished row is written first; only a row the table took opens the next.
    std::unique_ptr<qe::Record> record = enter.typedColumns.isEmpty() ? m_source->blank() : readRow(row);
    for (int col = 1; col <= m_grid->maxCols(); ++col) {
        const ColumnBinding column = m_master.columns.value(col - 1);
        if (!column.property.isEmpty() &&
            (enter.typedColumns.isEmpty() || enter.typedColumns.contains(col)))
            putText(*record, column.property, m_grid->text(row, col), column.noDate);
    }
    if (m_source->add(*record) == 1) {
        keepShown(row, *record);
        m_grid->setCellLocked(row, keyCol, std::nullopt); // stored: its key is locked as the rest
        appendEnteredRow();
        return;
    }
    // A row the table refused (the tiers said why) is typed again, its key emptied.
    if (!enter.refused.isEmpty())
        say(enter.refused);
    m_grid->setText(row, keyCol, {});
    returnToCell(*m_grid, row, keyCol);
}

bool MasterGridWindow::enterOnLastCell(int key, bool whileModifying) const
{
    const int row = m_grid->activeRow();
    return (key == Qt::Key_Return || key == Qt::Key_Enter) &&
           m_grid->operationMode() == qe::widgets::Grid::OperationMode::Normal &&
           (whileModifying || m_mode != WindowMode::Modifying) && row >= 1 &&
           row == m_grid->maxRows() && m_grid->activeCol() == m_grid->maxCols();
}

void MasterGridWindow::enterSaves(int key)
{
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || m_mode == WindowMode::Viewing ||
        m_grid->activeRow() != m_grid->maxRows() || m_grid->activeCol() != m_grid->maxCols())
        return;
    const bool adding = m_mode == WindowMode::Adding;
    m_addStored = false;
    SaveClick();
    if (adding && m_mode == WindowMode::Viewing && m_addStored)
        AddClick();
}

void MasterGridWindow::DeleteClick()
{
    beginDelete();
    const int keyCol = m_binding->keyColumn();
    int row = m_grid->activeRow();
    const bool noRow = row < 1 || row > m_grid->maxRows();
    if (noRow && m_master.deletesWithoutRow)
        row = 0;
    else if (noRow || (m_master.deleteNeedsFirstKey && m_grid->text(1, keyCol).isEmpty())) {
        say(m_master.nothingToDelete);
        return;
    }
    if (deleteRefusedAt(row))
        return;
    const bool confirmed = confirm(deleteQuestionOf(row));
    if (confirmed) {
        std::unique_ptr<qe::Record> record = deletedRecordOf(row);
        const int answer = m_source->remove(*record);
        const bool gone = m_master.stillStored ? !m_master.stillStored(*record)
                          : m_master.deleteDone ? answer == *m_master.deleteDone
                                                : !m_master.deleteReadsList;
        if (gone)
            removeActiveRow();
    }
    // The grid shows what the table holds: a refused delete keeps its row.
    if (!m_master.deleteDone && !m_master.stillStored && m_master.deleteReadsList &&
        (confirmed || !m_master.deleteReadsListWhenConfirmed))
        loadList();
    if (m_master.deleteDropsLoneRowWithoutKey)
        dropLoneRowWithoutKey();
    endDelete();
}

void MasterGridWindow::beginDelete()
{
    // A delete ends any edit an activation let it into, before it may refuse: a Save after it
    // only finishes. The grid, Save and Cancel stay as they are.
    m_deleteDuringEdit = m_mode != WindowMode::Viewing;
    m_mode = WindowMode::Viewing;
}

void MasterGridWindow::endDelete()
{
    if (!m_deleteDuringEdit)
        return setMode(WindowMode::Viewing);
    // Add, Modify and Delete follow the rights again; Save, Cancel and the grid stay as the
    // edit left them.
    m_editCommandsOn = false;
    m_commands->applyViewingStates({Command::Add, Command::Update, Command::Delete},
                                   m_grid->maxRows() > 0);
}

QString MasterGridWindow::deleteQuestionOf(int row) const
{
    if (!m_master.deleteQuestion.contains(u"%1"))
        return m_master.deleteQuestion;
    return m_master.deleteQuestion.arg(m_master.deleteNamesRowNumber ? QString::number(row)
                                                                     : keyOf(row));
}

std::unique_ptr<qe::Record> MasterGridWindow::deletedRecordOf(int row) const
{
    std::unique_ptr<qe::Record> record = m_source->blank();
    putText(*record, m_source->keyProperty(), keyOf(row));
    return record;
}

QString MasterGridWindow::keyOf(int row) const
{
    return row >= 1 && row <= m_grid->maxRows() ? m_grid->text(row, m_binding->keyColumn())
                                                : QString();
}

bool MasterGridWindow::deleteRefusedAt(int row)
{
    if (!isReferenced(row))
        return false;
    say(m_master.referencedBy.message);
    return true;
}

bool MasterGridWindow::isReferenced(int row) const
{
    const KeyReference &ref = m_master.referencedBy;
    // Without a chosen row the key looked for is empty: a document naming no one holds it.
    if (ref.table.isEmpty())
        return false;
    // The key is looked for trimmed, and as the row shows it, which is the key the delete
    // removes: a key stored with blanks around it is named so by the rows that hold it.
    const QString shown = keyOf(row);
    const QString key = shown.trimmed();
    // A number bound against a text column makes the server compare the two as numbers; a
    // key that begins with no number is looked for as its text (as a number it would be 0,
    // which every code without a number is).
    static const QRegularExpression beginsWithNumber(QStringLiteral("^[+-]?\\.?\\d"));
    const bool number = ref.numeric && beginsWithNumber.match(key).hasMatch();
    const QString sql = QStringLiteral("select 1 from %1 where %2 in (?, ?) limit 1")
                            .arg(ref.table, ref.column);
    const QVariant value = number ? QVariant(qe::db::leadingNumber(key)) : QVariant(key);
    return qe::db::Connection::ofThread()
        .exec({sql, {value, number ? value : QVariant(shown)}})
        .next();
}

void MasterGridWindow::gridClick(int col, int row, bool twice)
{
    if (twice && row == 0 && declaration().loadsGridLayouts)
        shell::frmAEditGrid::editHeader(*m_grid, col, row);
    else if (m_mode == WindowMode::Adding && m_grid->maxRows() > 0)
        m_grid->setActiveCell(m_grid->maxRows(), col);
}

bool MasterGridWindow::confirm(const QString &question) const
{
    const DeleteQuestionBox &box = m_master.deleteBox;
    const qe::ui::Answer first = qe::ui::firstAnswer(box.buttons);
    return qe::ui::msgBox(question, box.buttons, box.defaultAnswer.value_or(first), box.icon,
                          box.title) == first;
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
