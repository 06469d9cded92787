#include "CodeListsWindow.h"

#include "app/frame/CommandTable.h"
#include "app/frame/GridBinding.h"
#include "app/frame/MasterGridWindow.h"
#include "app/shell/MDIMain.h"
#include "app/shell/SharedProcedures.h"
#include "controls/toolbar/BandBar.h"
#include "platform/db/Connection.h"
#include "platform/db/Cursor.h"
#include "platform/db/Transaction.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace stockapp {

using namespace Qt::StringLiterals;
using frame::WindowMode;
using qe::widgets::Grid;

CodeListsWindow::CodeListsWindow(CodeListsDeclaration declaration, QWidget *parent)
    : FunctionWindow(declaration.window, parent),
      m_bar(frame::makeToolbar(frame::ToolbarKind::BandBar3, this)),
      m_commands(new frame::CommandTable(*m_bar,
                                         declaration.commands.isEmpty()
                                             ? frame::masterDataCommands()
                                             : declaration.commands,
                                         [this] { applyRightsRow(*m_bar, m_rights, false, true); })),
      m_renamesStockPlaces(declaration.renamesStockPlaces),
      m_cancelKeepsTyping(declaration.cancelKeepsTyping),
      m_enterFollowsLastEdit(declaration.enterStoresUnlessLastEditModified)
{
    m_bar->setObjectName(declaration.toolbarName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_bar);
    auto *frame = new QGroupBox(this);
    m_body = new QHBoxLayout;
    layout->addLayout(m_body, 1);
    // A frame of a designed size holds its controls at their designed places; otherwise its
    // layout stands the option buttons over the lists.
    const bool placed = declaration.frameTwips.isValid();
    const auto pixels = [](const QRect &twips) {
        return QRect(twips.topLeft() / shell::TwipsPerPixel, twips.size() / shell::TwipsPerPixel);
    };
    QVBoxLayout *inside = placed ? nullptr : new QVBoxLayout(frame);
    QHBoxLayout *options = placed ? nullptr : new QHBoxLayout;
    if (placed) {
        frame->setFixedSize(declaration.frameTwips / shell::TwipsPerPixel);
        m_body->addWidget(frame, 0, Qt::AlignLeft | Qt::AlignTop);
    } else {
        m_body->addWidget(frame, 1);
        inside->addLayout(options);
    }
    m_lists.resize(declaration.lists.size());
    for (int i = 0; i < int(m_lists.size()); ++i) {
        List &list = m_lists[i];
        list.declaration = declaration.lists[i];
        list.source = list.declaration.source();
        list.grid = new Grid(frame);
        list.grid->setObjectName(list.declaration.gridName);
        // Seen before the checks, which empty a refused name. A name repeats another row's
        // as the repeat check judges it: exactly as typed, blanks counted; only an empty name
        // is refused as empty before any repeat, so a name of blanks alone repeats the same
        // blanks.
        if (list.declaration.keyUnsaidAfterRepeatedName) {
            // Every key press in the list starts afresh, before the edit it ends is checked:
            // a repeat a mouse move reported keeps no later Enter quiet.
            list.grid->installEventFilter(this);
            handle(list.grid, &Grid::changed, [this, i](int col, int row) {
                const Grid &g = *m_lists[i].grid;
                const QString name = g.text(row, 2);
                bool repeated = false;
                for (int other = 1; col == 2 && !name.isEmpty() && other <= g.maxRows();
                     ++other)
                    repeated = repeated || (other != row && g.text(other, 2) == name);
                m_lists[i].nameRepeated = repeated;
            });
        }
        list.binding = new frame::GridBinding(*list.grid, list.declaration.columns,
                                              [this] { return m_mode; });
        list.binding->setParent(this);
        list.option = new QRadioButton(list.declaration.optionCaption, frame);
        list.option->setObjectName(list.declaration.optionName);
        list.option->setVisible(declaration.optionButtons);
        if (placed) {
            list.option->setGeometry(pixels(declaration.optionTwips.value(i)));
            list.grid->setGeometry(pixels(declaration.gridTwips.value(i)));
        } else {
            options->addWidget(list.option);
            inside->addWidget(list.grid, 1);
        }
        handle(list.option, &QRadioButton::clicked, [this, i](bool) { show(i); });
        if (list.declaration.enterWritesRow)
            handle(list.grid, &Grid::keyDown,
                   [this, i](int key, Qt::KeyboardModifiers) { enterAtEnd(i, key); });
        handle(list.binding, &frame::GridBinding::changeAccepted, [this, i](int row, int) {
            if (row <= int(m_lists[i].loaded.size()))
                m_lists[i].changed.insert(row);
        });
        handle(list.binding, &frame::GridBinding::changeRefused, [this, i](int row, int) {
            List &l = m_lists[i];
            if (l.declaration.refusalsThatMark.contains(l.binding->refusedBy()) &&
                m_mode == WindowMode::Modifying && row <= int(l.loaded.size()))
                l.changed.insert(row);
        });
    }
    if (options)
        options->addStretch();
    m_commands->onEditing(*this);
    resize(500, 400);
}

void CodeListsWindow::Form_Load()
{
    // The rights are read once, at opening: the toolbar and the stored rows follow them.
    m_rights = readRightsRow();
    for (List &list : m_lists) {
        list.binding->limitToTable(list.source->table(), list.source->recordType());
        load(list);
    }
    show(0);
    setMode(WindowMode::Viewing);
}

void CodeListsWindow::reload(int list)
{
    load(m_lists[list]);
}

void CodeListsWindow::show(int list)
{
    m_shown = list;
    for (int i = 0; i < int(m_lists.size()); ++i) {
        m_lists[i].grid->setVisible(i == list);
        m_lists[i].option->setChecked(i == list);
    }
}

void CodeListsWindow::load(List &list)
{
    list.source->read();
    list.loaded.clear();
    list.changed.clear();
    list.grid->setMaxRows(list.declaration.emptyShowsARow ? std::max(list.source->count(), 1)
                                                          : list.source->count());
    for (int i = 0; i < list.source->count(); ++i) {
        list.binding->showRow(i + 1, list.source->at(i));
        list.loaded.push_back(frame::copyOf(list.source->at(i)));
    }
    if (list.source->count() == 0 && list.grid->maxRows() > 0)
        for (int col = 1; col <= list.grid->maxCols(); ++col)
            list.grid->setText(1, col, {});
}

void CodeListsWindow::setMode(WindowMode mode)
{
    m_mode = mode;
    for (List &list : m_lists) {
        if (mode != WindowMode::Adding)
            list.binding->releaseStoredRows();
        list.binding->setEditing(mode != WindowMode::Viewing);
        list.option->setEnabled(mode == WindowMode::Viewing);
    }
    m_commands->apply(mode, true);
}

void CodeListsWindow::AddClick()
{
    if (refusesAdd())
        return;
    List &list = m_lists[shown()];
    setMode(WindowMode::Adding);
    m_lastEdit = WindowMode::Adding;
    list.binding->lockKeys(false);
    Grid &g = *list.grid;
    const int last = g.maxRows();
    bool lastEmpty = true;
    for (int col = 1; col <= g.maxCols(); ++col)
        lastEmpty = lastEmpty && g.text(last, col).isEmpty();
    if (!lastEmpty || last < 1 || !list.declaration.addTakesEmptyLastRow)
        g.setMaxRows(last + 1);
    list.binding->holdStoredRows(int(list.loaded.size()), m_rights.ModifyRight == 1,
                                 list.declaration.storedKeysOpenWhileAdding &&
                                     !list.keysLockedByModify);
    frame::returnToCell(g, g.maxRows(), 1);
}

void CodeListsWindow::UpdateClick()
{
    setMode(WindowMode::Modifying);
    m_lastEdit = WindowMode::Modifying;
    // A list whose keys a Modify locks has them locked whichever list is shown, for good.
    for (List &list : m_lists)
        if (list.declaration.keyLockedOnModify) {
            list.binding->lockKeys(true);
            list.keysLockedByModify = true;
        }
}

void CodeListsWindow::SaveClick()
{
    List &list = m_lists[shown()];
    const int loaded = int(list.loaded.size());
    // The rows the save writes: the stored rows changed, and while adding every row after them.
    const int last = m_mode == WindowMode::Adding ? list.grid->maxRows() : loaded;
    QList<int> rows;
    for (int row = 1; row <= last; ++row)
        if (row > loaded || list.changed.contains(row))
            rows.append(row);
    // Every row passes its checks before any is written: the first one refused stops the save
    // with the cursor there, the table and the list left as they were.
    for (const int row : std::as_const(rows))
        if (!list.binding->checkRow(row, frame::Check::OnSave))
            return;
    // The rows are written together or not at all. A row the table refuses is passed by (the
    // tiers said why, where they say anything), unless its list ends the save there; the lists
    // are read again at the end.
    struct Written {
        std::unique_ptr<qe::Record> record;
        const qe::Record *former; // what the row was loaded as; none for a row added
    };
    std::vector<Written> written;
    constexpr qint16 failed = -1;
    const qint16 done = qe::db::atomically(qe::db::Trap::error(), failed, [&]() -> qint16 {
        // A deadlock runs the writes again from the start: only the last run's rows count.
        written.clear();
        for (const int row : std::as_const(rows)) {
            const bool added = row > loaded;
            std::unique_ptr<qe::Record> record = list.source->blank();
            list.binding->readRow(row, *record);
            const qe::Record *former = added ? nullptr : list.loaded[row - 1].get();
            const int answer = added ? list.source->add(*record)
                                     : list.source->update(*record, *former);
            const std::optional<int> &writes = added ? list.declaration.addWritten
                                                     : list.declaration.updateWritten;
            if (!writes || answer == *writes)
                written.push_back({std::move(record), former});
            else if (list.declaration.toldRefusalEndsSave)
                return failed;
        }
        return 1;
    });
    // The database failed, or a table refused a row and said why: nothing is written, the list
    // stays as typed.
    if (done != 1)
        return;
    for (const Written &row : written)
        rowWritten(shown(), *row.record, row.former);
    for (List &l : m_lists)
        load(l);
    setMode(WindowMode::Viewing);
    saved();
    if (m_renamesStockPlaces && shell::MDIMain::current())
        shell::MDIMain::current()->RecovWhsName();
}

bool CodeListsWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        for (List &l : m_lists)
            if (l.grid == watched)
                l.nameRepeated = false;
    return frame::FunctionWindow::eventFilter(watched, event);
}

void CodeListsWindow::enterAtEnd(int index, int key)
{
    List &list = m_lists[index];
    // The repeat the edit this key ended reported keeps the missing ID unsaid.
    const bool nameRepeated = list.nameRepeated;
    Grid &g = *list.grid;
    const int row = g.activeRow();
    const bool stores = m_enterFollowsLastEdit ? m_lastEdit != WindowMode::Modifying
                                               : m_mode == WindowMode::Adding;
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !stores || row != g.maxRows() ||
        g.activeCol() != g.maxCols())
        return;
    const frame::EnterWritesRow &enter = *list.declaration.enterWritesRow;
    // A list whose Enter only opens the next row does so under a new row alone (a stored last
    // row, as the picker leaves when it takes Add's row and appends none, opens nothing).
    if (!enter.writes && row <= int(list.loaded.size()))
        return;
    for (const auto &[col, missing] : {std::pair{1, enter.keyMissing}, {2, enter.nameMissing}})
        if (g.text(row, col).isEmpty()) {
            if (col != 1 || !nameRepeated)
                say(missing);
            if (enter.cursorToMissing)
                frame::returnToCell(g, row, col);
            return;
        }
    // A list whose Enter only opens the next row looks nothing up again: its cells were checked
    // as they were typed, and the rows the picker wrote are Save's to check.
    if (enter.writes && !list.binding->checkRow(row, frame::Check::OnChange))
        return;
    // The next row opens whatever the table then answers: a row it refuses stays a new row,
    // as typed, for Save to offer again.
    g.setMaxRows(row + 1);
    frame::returnToCell(g, row + 1, 1);
    // A list whose Enter only opens the next row leaves every new row to Save.
    if (!enter.writes)
        return;
    std::unique_ptr<qe::Record> record = list.source->blank();
    list.binding->readRow(row, *record);
    if (list.source->add(*record) != 1) {
        if (!enter.refused.isEmpty())
            say(enter.refused);
        return;
    }
    // Stored now: a later save leaves it as it is unless it is changed again.
    if (row == int(list.loaded.size()) + 1) {
        if (list.declaration.addStoresSpacesTrimmed)
            list.binding->readRow(row, *record, frame::ReadAs::Trimmed);
        list.loaded.push_back(frame::copyOf(*record));
    }
}

void CodeListsWindow::NullClick()
{
    List &list = m_lists[shown()];
    if (m_mode == WindowMode::Adding && m_cancelKeepsTyping) {
        Grid &g = *list.grid;
        if (g.maxRows() > int(list.loaded.size()))
            g.setMaxRows(g.maxRows() - 1);
        if (g.maxRows() == 0 && list.declaration.emptyShowsARow)
            g.setMaxRows(1);
    } else {
        load(list);
    }
    setMode(WindowMode::Viewing);
}

bool CodeListsWindow::isReferenced(const List &list, const QString &key)
{
    if (list.declaration.referencedTable.isEmpty())
        return false;
    qe::db::Cursor used = qe::db::Connection::ofThread().exec(
        {u"select 1 from %1 where %2 = ? limit 1"_s.arg(list.declaration.referencedTable,
                                                        list.declaration.referencedColumn),
         {list.declaration.referenceTrimmed ? key.trimmed() : key}});
    return used.next();
}

void CodeListsWindow::DeleteClick()
{
    List &list = m_lists[shown()];
    Grid &g = *list.grid;
    // Only a grid without rows has nothing to delete: the empty row a delete leaves is asked
    // about as any row is.
    if (!list.declaration.nothingToDelete.isEmpty() && g.maxRows() < 1)
        return say(list.declaration.nothingToDelete);
    // A list's cursor stands on its first row until a cell is chosen.
    const int row = g.activeRow();
    if (row < 1)
        return;
    const QString key = g.text(row, 1);
    if (isReferenced(list, key))
        return say(list.declaration.referencedMessage);
    if (qe::ui::msgBox(list.declaration.deleteQuestion.arg(key), qe::ui::Buttons::YesNo,
                       qe::ui::Answer::No, qe::ui::Icon::Exclamation,
                       list.declaration.deleteTitle) != qe::ui::Answer::Yes) {
        if (list.declaration.deleteReloads)
            load(list);
        return;
    }
    std::unique_ptr<qe::Record> record = list.source->blank();
    list.binding->readRow(row, *record);
    // The row goes by its key as shown, blanks and all, which is the stored key of a loaded row.
    qe::putProperty(*record, list.declaration.columns.first().property, key);
    const int result = list.source->remove(*record);
    // A delete the table refused keeps its row: the grid shows what the table holds.
    if (!list.declaration.deleteDone || result == *list.declaration.deleteDone) {
        g.deleteRow(row);
        if (row <= int(list.loaded.size()))
            list.loaded.erase(list.loaded.begin() + row - 1);
        // The rows below move up with their marks: a change typed into one is still saved.
        QSet<int> changed;
        for (int marked : std::as_const(list.changed))
            if (marked != row)
                changed.insert(marked > row ? marked - 1 : marked);
        list.changed = changed;
    }
    if (g.maxRows() < 1)
        g.setMaxRows(1);
    if (list.declaration.deleteReloads)
        load(list);
    deleted(shown(), *record, result);
}

} // namespace stockapp
