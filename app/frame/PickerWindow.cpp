/*
 * Shows a list to pick from and carries the picked rows back to the window that asked. showFor
 * notes the caller and what to run afterwards, a double-click on a row makes it active and picks
 * it, and choose writes the pick through writeBack before closing. closeEvent then queues the
 * caller's continuation, so it runs after the picker has gone through its close. Two small watcher
 * objects handle hidden windows: CallerActivation brings back a picker that stood aside,
 * CallerAside a caller that did.
 */
#include "PickerWindow.h"

#include "GridBinding.h"

#include "app/shell/MDIMain.h"
#include "app/shell/RunRight.h"
#include "app/shell/frmAEditGrid.h"
#include "app/shell/SharedProcedures.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ProgramTitle.h"
#include "platform/widgets/Grid.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSet>

namespace frame {

namespace {

using qe::widgets::Grid;


// An unticked pick writes its first row into the target cell. A ticked pick starts at the target
// row and goes down, passing over keys the column holds: with row 3 as target, keys A, B, C and B
// already in the column, A lands in row 3 and C in row 4. repeatAllowed and becomesCurrent count
// only for the unticked pick.
void writeCell(const GridCellTarget &t, const Pick &pick)
{
    Grid &grid = *t.grid;
    if (!pick.ticked) {
        const QString &key = pick.rows.front().key;
        if (!t.repeatAllowed && columnHolds(grid, t.col, key))
            return;
        grid.setText(t.row, t.col, key);
        if (t.becomesCurrent)
            grid.setActiveCell(t.row, t.col);
        return;
    }
    int row = t.row;
    bool first = true;
    for (const PickedRow &picked : pick.rows) {
        // The check also sees the keys this loop has just written, so a key picked twice is
        // written once.
        if (columnHolds(grid, t.col, picked.key))
            continue;
        // The row moves on only ahead of a further write, so skipped keys leave no gaps. Rows
        // already below the target are written over, and the grid grows only when they run out.
        if (!first) {
            ++row;
            if (grid.maxRows() < row)
                grid.setMaxRows(row);
        }
        first = false;
        grid.setText(row, t.col, picked.key);
    }
}

// A line is there when a single row matches it in every key column; a key column the line lacks is
// compared as empty text. With no key columns at all any row would match, so writeLines asks only
// when there are some.
bool lineThere(const Grid &grid, const LineGridTarget &t, const QMap<int, QString> &line)
{
    for (int row = 1; row <= grid.maxRows(); ++row) {
        bool same = true;
        for (int col : t.keyColumns)
            same = same && grid.text(row, col) == line.value(col);
        if (same)
            return true;
    }
    return false;
}

void writeLines(const LineGridTarget &t, const Pick &pick)
{
    Grid &grid = *t.grid;
    for (const PickedRow &picked : pick.rows) {
        // The blank row is judged by the first key column, or by column 1 when there are no key
        // columns. It goes before the duplicate check, so it is removed even when the line turns
        // out to be there already.
        if (t.emptyLastRowGivesWay && grid.maxRows() > 0 &&
            grid.text(grid.maxRows(), t.keyColumns.value(0, 1)).isEmpty())
            grid.setMaxRows(grid.maxRows() - 1);
        if (!t.keyColumns.isEmpty() && lineThere(grid, t, picked.line))
            continue;
        const int row = grid.maxRows() + 1;
        grid.setMaxRows(row);
        for (auto it = picked.line.cbegin(); it != picked.line.cend(); ++it)
            grid.setText(row, it.key(), it.value());
        // Called once the row's cells are filled, so the callback can read the whole line.
        if (t.lineAdded)
            t.lineAdded(row);
    }
}

} // namespace

// Rows count from 1, as row 0 is the header; the comparison is exact, upper and lower case
// included.
bool columnHolds(const Grid &grid, int col, const QString &text)
{
    for (int row = 1; row <= grid.maxRows(); ++row)
        if (grid.text(row, col) == text)
            return true;
    return false;
}

void writeBack(const PickTarget &target, const Pick &pick)
{
    // Everything below takes the first row without asking, so an empty pick has to end here.
    if (pick.rows.isEmpty())
        return;
    const PickedRow &first = pick.rows.front();
    // Only the two grid targets look past the first picked row; the others take that row alone. A
    // target whose pointer is null is passed over.
    std::visit(
        [&](const auto &t) {
            using T = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<T, GridCellTarget>) {
                if (t.grid)
                    writeCell(t, pick);
            } else if constexpr (std::is_same_v<T, TextBoxTarget>) {
                if (t.box)
                    t.box->setText(first.key);
                // A row without a "name" value empties the name box or label, so no earlier name
                // stays beside the new key.
                if (t.nameBox)
                    t.nameBox->setText(first.values.value(QStringLiteral("name")).toString());
                if (t.nameLabel)
                    t.nameLabel->setText(first.values.value(QStringLiteral("name")).toString());
            } else if constexpr (std::is_same_v<T, TagTarget>) {
                if (t.tag)
                    *t.tag = first.key;
            } else if constexpr (std::is_same_v<T, LineGridTarget>) {
                if (t.grid)
                    writeLines(t, pick);
            } else if constexpr (std::is_same_v<T, SharedValuesTarget>) {
                // Values of the same name are replaced; the others in the shared set stay as they
                // were.
                if (t.values)
                    for (auto it = first.values.cbegin(); it != first.values.cend(); ++it)
                        t.values->insert(it.key(), it.value());
            }
        },
        target);
}

qe::widgets::GridColumn listColumn(const char *header, double width)
{
    qe::widgets::GridColumn c;
    c.header = QString::fromUtf8(header);
    c.width = width;
    c.locked = true;
    return c;
}

PickerWindow::PickerWindow(const QString &formName, const QString &caption,
                           const QString &listName,
                           const QList<qe::widgets::GridColumn> &columns, QWidget *parent)
    : PickerWindow(formName, caption, listName, columns, ListExtras{}, parent)
{
}

// The base class is built before m_extras, so it reads `extras` while it is still whole; the move
// comes only afterwards.
PickerWindow::PickerWindow(const QString &formName, const QString &caption, const QString &listName,
                           const QList<qe::widgets::GridColumn> &columns, ListExtras extras,
                           QWidget *parent)
    : FunctionWindow({.formName = formName,
                      .caption = caption,
                      .loadsGridLayouts = extras.savedLayout,
                      .centred = !extras.centredByLoad,
                      .wheelToArrowKeys = extras.wheelSteps,
                      .opensForEveryUser = true,
                      .headerEditRight = extras.headerEditRight,
                      .closesWith = extras.closesWith},
                     parent),
      m_list(new Grid(this)), m_extras(std::move(extras))
{
    // The dialog flag makes this a window of its own even though it has a parent.
    setWindowFlag(Qt::Dialog);
    m_list->setObjectName(listName);
    m_list->setMaxCols(int(columns.size()));
    // Grid columns count from 1, the list of columns from 0.
    for (int c = 0; c < columns.size(); ++c)
        m_list->setColumn(c + 1, columns[c]);
    m_list->setMaxRows(0);
    m_list->setOperationMode(Grid::OperationMode::ExtendedSelection);
    // The signal gives column then row, while setActiveCell takes row then column.
    handle(m_list, &Grid::cellDoubleClicked, [this](int col, int row) { doubleClicked(col, row); });
}

void PickerWindow::doubleClicked(int col, int row)
{
    if (row == 0) {
        switch (m_extras.headerDoubleClick) {
        case HeaderDoubleClick::EditsHeader:
            shell::frmAEditGrid::editHeader(*m_list, col, row);
            return;
        case HeaderDoubleClick::Confirms:
            pickActiveRow();
            return;
        case HeaderDoubleClick::Closes:
            cancel();
            return;
        case HeaderDoubleClick::Nothing:
            return;
        }
    }
    if (m_extras.rowDoubleClick == RowDoubleClick::Nothing)
        return;
    // The double-clicked row is the active one, whatever the click before it did.
    m_list->setActiveCell(row, col);
    pickActiveRow();
}

// Modal to the caller's window, not to the whole program. setParent hides a widget and replaces
// its flags, so the flags are handed on and the showing comes after it; the modality too must be
// set before the window shows to take effect.
void showModalTo(QWidget &dialog, QWidget &caller)
{
    if (QWidget *owner = caller.window(); owner != &dialog && dialog.parentWidget() != owner)
        dialog.setParent(owner, dialog.windowFlags() | Qt::Dialog);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.show();
    dialog.raise();
}

// A picker serves one caller at a time: a new call replaces the caller and the continuation, and
// an earlier continuation not yet run is dropped. m_shownFor keeps the earlier callers too, so
// that showAgainFor knows them.
void PickerWindow::showFor(QWidget &caller, std::function<void()> closed,
                           CallerWhileOpen callerWhileOpen)
{
    m_caller = &caller;
    if (!m_shownFor.contains(&caller))
        m_shownFor.append(&caller);
    m_closed = std::move(closed);
    // A wait left from an earlier standing aside would otherwise show the picker again later and
    // run its old callback.
    delete m_awaitingCaller;
    showToCaller(caller);
    if (callerWhileOpen == CallerWhileOpen::Hidden)
        hideCallerWhileOpen(caller, *this);
}

void PickerWindow::showToCaller(QWidget &caller)
{
    const auto place = [&] {
        if (!m_extras.besideCaller)
            return;
        // The caller's own window inside the main window (its holder's frame), else its own:
        // its left as it stands in what holds it, taken as the picker's left on the screen.
        const QWidget *frame = qobject_cast<QMdiSubWindow *>(caller.parentWidget())
                                   ? caller.parentWidget()
                                   : caller.window();
        const int left = frame->isWindow() ? frame->frameGeometry().x() : frame->x();
        // Centred by height: a frame 800 high and a picker 500 high give a top of 150.
        move(left, (frame->height() - frameGeometry().height()) / 2);
    };
    if (m_extras.modeless) {
        if (QWidget *owner = caller.window(); owner != this && parentWidget() != owner)
            setParent(owner, windowFlags() | Qt::Dialog);
        setWindowModality(Qt::NonModal);
        shell::WindowRegistry::showInFront(*this);
    } else {
        showModalTo(*this, caller);
    }
    // Placed once shown, so its height is the one it shows with.
    place();
}

// Does nothing once the picker has closed, as closing empties m_shownFor. m_caller and m_closed
// are left alone, so closing still answers the caller of the last showFor.
void PickerWindow::showAgainFor(QWidget &caller)
{
    if (m_shownFor.contains(&caller) && (isVisible() || m_awaitingCaller))
        showToCaller(caller);
}

namespace {

// Waits for a caller's window to be activated again: its child window inside the main
// window's work area, else its own window.
class CallerActivation : public QObject {
public:
    CallerActivation(QObject &owner, QWidget &caller, std::function<void()> activated)
        : QObject(&owner), m_activated(std::move(activated))
    {
        // A child window in the work area is no top-level window, so its activation is taken from
        // its signal; any other caller is watched through the events of its own window.
        for (QWidget *w = &caller; w; w = w->parentWidget())
            if (auto *child = qobject_cast<QMdiSubWindow *>(w)) {
                connect(child, &QMdiSubWindow::aboutToActivate, this, [this] { fire(); });
                return;
            }
        caller.window()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            fire();
        return false;
    }

private:
    void fire()
    {
        // Once: the wait ends with the first activation.
        auto activated = std::exchange(m_activated, {});
        // Deleted later because this runs inside the object's own event filter or slot; the
        // callback has been moved to a local, so it does not depend on the object.
        deleteLater();
        if (activated)
            activated();
    }

    std::function<void()> m_activated;
};

} // namespace

// The picker is hidden, not closed, so closeEvent does not run and the continuation stays pending.
// An earlier wait is dropped first, leaving one at a time. Without a caller there is nothing to
// wait for, and the picker stays as it is.
void PickerWindow::standAsideUntilCallerActive(std::function<void()> back)
{
    if (!m_caller)
        return;
    hide();
    delete m_awaitingCaller;
    m_awaitingCaller = new CallerActivation(*this, *m_caller, [this, back = std::move(back)] {
        if (!m_caller)
            return;
        // Shown first, so `back` works on a picker that is on the screen again.
        showToCaller(*m_caller);
        if (back)
            trapped(back);
    });
}

namespace {

// Brings a caller that stood aside back, once the window it opened has closed or gone.
class CallerAside : public QObject {
public:
    // Owned by the opened window. It hides the caller at once and ends by one of two ways: back()
    // after a close that went through, or the destroyed signal when the window is deleted without
    // one.
    CallerAside(QWidget &caller, QWidget &opened)
        : QObject(&opened), m_opened(&opened), m_caller(&caller), m_holder(holderOf(caller))
    {
        m_holder->hide();
        opened.installEventFilter(this);
        // A window deleted without a close (its opener gone) lets the caller back too.
        m_gone = connect(&opened, &QObject::destroyed, m_holder.data(),
                         [holder = m_holder, caller = m_caller] { bringBack(holder, caller); });
    }
    // The connection hangs on the holder, not on this object, so it must be cut by hand: otherwise
    // deleting the opened window later would show a caller hidden since for some other reason.
    ~CallerAside() override { disconnect(m_gone); }

    void back()
    {
        bringBack(m_holder, m_caller);
        // The filter goes at once because deleteLater leaves the object alive for a while, and a
        // further event must not start another return.
        m_opened->removeEventFilter(this);
        deleteLater();
    }

    // Close comes before the window decides, so it only sets m_closing. If a Hide follows, the
    // close went through and the caller returns; if the close is refused, the queued check finds
    // the window still visible, clears the flag and leaves the caller aside.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_opened)
            return false;
        // A close that goes through hides the window at once; one refused leaves it shown.
        // Any other hiding (the screen lock) keeps the caller aside.
        if (event->type() == QEvent::Close) {
            m_closing = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_closing = false;
                    // Covers a window already hidden when closed, which sends no Hide. After a
                    // Hide has done the work this may call back() again, and bringBack then stops
                    // at the visible holder.
                    if (m_opened && !m_opened->isVisible())
                        back();
                },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide && m_closing) {
            back();
        }
        return false;
    }

private:
    // What stands for the caller on the screen: its child window inside the main window,
    // else its own window.
    static QWidget *holderOf(QWidget &caller)
    {
        for (QWidget *w = &caller; w; w = w->parentWidget())
            if (auto *child = qobject_cast<QMdiSubWindow *>(w))
                return child;
        return caller.window();
    }
    // Static, with guarded pointers, because the destroyed signal may call it while the opened
    // window is being torn down. A holder already visible is left as it is.
    static void bringBack(QPointer<QWidget> holder, QPointer<QWidget> caller)
    {
        if (!holder || !caller || holder->isVisible())
            return;
        auto *child = qobject_cast<QMdiSubWindow *>(holder.data());
        // A child window that stayed the work area's active one while hidden is not activated
        // by its showing: the window's activation runs all the same, as its coming back is one.
        const bool stayedActive =
            child && child->mdiArea() && child->mdiArea()->activeSubWindow() == child;
        // Registry calls get the window inside the child frame when there is one, else the holder
        // itself. stayedActive is read before this call because showing can change which child is
        // active.
        shell::WindowRegistry::showInFront(child && child->widget() ? *child->widget() : *holder);
        if (stayedActive)
            if (FunctionWindow *window = FunctionWindow::holding(child->widget()))
                window->activate();
    }

    QPointer<QWidget> m_opened;
    QPointer<QWidget> m_caller;
    QPointer<QWidget> m_holder;
    QMetaObject::Connection m_gone;
    bool m_closing = false;
};

} // namespace

void hideCallerWhileOpen(QWidget &caller, QWidget &opened)
{
    // Not lost without a variable: the opened window is its parent, and it deletes itself once the
    // caller is back.
    new CallerAside(caller, opened);
}

// Sets the row count first, then has writeRow fill rows 1 to count; greying follows each row's
// writing. A count of 0 empties the list, and the message appears only if asked for.
void PickerWindow::fillList(int count, const std::function<void(int)> &writeRow,
                            int firstDataCol, bool sayNotFound)
{
    m_list->setMaxRows(count);
    for (int row = 1; row <= count; ++row) {
        writeRow(row);
        if (m_extras.greyRows)
            greyEverySecondRow(*m_list, row, firstDataCol, m_extras.firstGreyRow);
    }
    if (count == 0 && sayNotFound)
        qe::ui::msgBox(QStringLiteral("未查到指定记录，请重新输入！"), qe::ui::Buttons::Ok,
                       qe::ui::Icon::None, qe::ui::programTitle());
}

int PickerWindow::selectedRowCount() const
{
    // The selection lists cells, not rows: three rows of four columns give 12 indexes, and the set
    // brings them down to 3.
    QSet<int> rows;
    for (const QModelIndex &index : m_list->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    return int(rows.size());
}

// Written before closing, so the caller's continuation finds the pick in place.
void PickerWindow::choose(const Pick &pick)
{
    writeBack(m_target, pick);
    close();
}

// The picker closes before the right is checked, so it is gone even when the user may not open the
// other window.
void PickerWindow::openMasterWindow(const QString &rightCode, const QString &className)
{
    close();
    if (!shell::CheckRunRight(rightCode, shell::WindowKind))
        return;
    if (shell::MDIMain *main = shell::MDIMain::current())
        main->openBesideNavigator(className);
}

void PickerWindow::closeEvent(QCloseEvent *event)
{
    // The base class decides first; a refused close leaves the wait, the callers and the
    // continuation untouched.
    FunctionWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    delete m_awaitingCaller;
    // Closed, it comes back for none of its callers: a new picking opens it afresh.
    m_shownFor.clear();
    if (!m_caller)
        return;
    // Queued: the caller goes on once the picker is hidden, in its window made active again
    // (whatever the window manager does), so the focus it sets is where typing goes. A caller
    // gone by then is not called.
    QWidget *caller = m_caller;
    QMetaObject::invokeMethod(
        caller,
        [caller, closed = std::exchange(m_closed, {})] {
            caller->window()->activateWindow();
            if (closed)
                trappedIn(*caller, closed);
        },
        Qt::QueuedConnection);
}

// Return or Enter presses the focused button and goes no further; with the focus anywhere else in
// the picker the base class handles the key.
void PickerWindow::keyPressEvent(QKeyEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && button
        && isAncestorOf(button)) {
        button->click();
        return;
    }
    FunctionWindow::keyPressEvent(event);
}

} // namespace frame
