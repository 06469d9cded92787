#include "Checks.h"

#include "Bindings.h"
#include "Changed.h"
#include "FunctionWindow.h"
#include "NumericText.h"
#include "platform/runtime/OleDate.h"
#include "platform/ui/MessageBox.h"
#include "platform/widgets/Grid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <limits>

namespace frame {

Check::Check(Kind kind, const QString &message, int when)
    : m_kind(kind), m_message(message), m_when(when)
{
}

Check Check::required(const QString &message)
{
    return Check(Kind::Required, message, OnSave);
}

Check Check::unique(const QString &message)
{
    return Check(Kind::Unique, message, OnChange);
}

Check Check::numeric(const QString &message)
{
    return Check(Kind::Numeric, message, OnChange | OnSave);
}

Check Check::range(double minimum, double maximum, const QString &message)
{
    Check c(Kind::Range, message, OnChange | OnSave);
    c.m_minimum = minimum;
    c.m_maximum = maximum;
    return c;
}

Check Check::above(double limit, const QString &message)
{
    Check c = range(limit, std::numeric_limits<double>::max(), message);
    c.m_exclusive = true;
    return c;
}

Check Check::date(const QString &message)
{
    return Check(Kind::Date, message, OnSave);
}

Check Check::maxLength(const QString &message, int length)
{
    Check c(Kind::MaxLength, message, OnSave);
    c.m_length = length;
    return c;
}

Check Check::lookUp(LookUp find, const QString &notFound)
{
    Check c(Kind::LookUp, notFound, OnChange);
    c.m_find = std::move(find);
    return c;
}

Check Check::satisfies(std::function<bool(const QString &)> rule, const QString &message)
{
    return Check::rule([rule = std::move(rule)](int, const QString &text) { return rule(text); },
                       message)
        .when(OnSave);
}

Check Check::rule(Rule passes, const QString &message)
{
    Check c(Kind::Rule, message, OnChange);
    c.m_rule = std::move(passes);
    return c;
}

Check Check::with(const QList<int> &columns) const
{
    return changed(*this, [&](Check &c) { c.m_columns = columns; });
}

Check Check::ignoringCase() const
{
    return changed(*this, [](Check &c) { c.m_caseSensitivity = Qt::CaseInsensitive; });
}

Check Check::amongAllRows() const
{
    return changed(*this, [](Check &c) { c.m_allRows = true; });
}

Check Check::onEveryCellOfRow() const
{
    return changed(*this, [&](Check &c) { c.m_wholeRow = true; });
}

Check Check::againstOthersAsTheyStand() const
{
    return changed(*this, [&](Check &c) { c.m_othersAsTheyStand = true; });
}

Check Check::resetTo(const QString &text) const
{
    return changed(*this, [&](Check &c) { c.m_reset = text; });
}

Check Check::keep() const
{
    return changed(*this, [&](Check &c) { c.m_keep = true; });
}

Check Check::asTyped() const
{
    return changed(*this, [&](Check &c) { c.m_typed = true; });
}

std::optional<QString> Check::resetText(bool emptied) const
{
    if (m_keep || (!m_reset && !emptied))
        return std::nullopt;
    return m_reset.value_or(QString());
}

bool Check::lookUpKey(const QString &key, const QString &ownProperty, const Write &write) const
{
    if (key.isEmpty() && !m_looksUpEmpty)
        return true;
    const std::optional<QVariantMap> found = m_find(key);
    if (!found && !resetText(true))
        return false;
    QStringList written = m_fills;
    written.prepend(ownProperty);
    for (const QString &property : std::as_const(written)) {
        if (!found)
            write(property, std::nullopt);
        else if (found->contains(property))
            write(property, found->value(property));
    }
    return found.has_value();
}

Check Check::fills(const QStringList &properties) const
{
    return changed(*this, [&](Check &c) { c.m_fills = properties; });
}

Check Check::looksUpEmpty() const
{
    return changed(*this, [&](Check &c) { c.m_looksUpEmpty = true; });
}

Check Check::when(int times) const
{
    return changed(*this, [&](Check &c) { c.m_when = times; });
}

Check Check::whenAdding() const
{
    return changed(*this, [&](Check &c) { c.m_onlyIn = WindowMode::Adding; });
}

Check Check::whenModifying() const
{
    return changed(*this, [&](Check &c) { c.m_onlyIn = WindowMode::Modifying; });
}

Check Check::goOn() const
{
    return changed(*this, [&](Check &c) { c.m_goesOn = true; });
}

Check Check::leavesFocus() const
{
    return changed(*this, [&](Check &c) { c.m_leavesFocus = true; });
}

Check Check::inColumn(int col) const
{
    return changed(*this, [&](Check &c) { c.m_column = col; });
}

bool Check::runsIn(WindowMode mode) const
{
    return !m_onlyIn || mode == *m_onlyIn;
}

bool Check::passes(const QString &text, int columnLength) const
{
    bool numeric = false;
    const double value = text.trimmed().toDouble(&numeric);
    switch (m_kind) {
    case Kind::Required:
        return !text.isEmpty();
    case Kind::Numeric:
        return isNumeric(text);
    case Kind::Range:
        return !numeric ||
               ((m_exclusive ? value > m_minimum : value >= m_minimum) && value <= m_maximum);
    case Kind::Date:
        // A date as a date box reads it: the program's own forms or the workstation's short one.
        // Judged as typed, only an empty text passes without a date: blanks are no date.
        return (m_typed ? text.isEmpty() : text.trimmed().isEmpty()) ||
               shownDateOf(text.trimmed()).has_value();
    case Kind::MaxLength: {
        const int length = m_length > 0 ? m_length : columnLength;
        // A limit counts characters: a character outside the basic plane is one, not two.
        return length <= 0 || text.toUcs4().size() <= length;
    }
    case Kind::Rule:
        return m_rule(0, text);
    case Kind::Unique:
    case Kind::LookUp:
        return true;
    }
    return true;
}

void sayCheck(const QString &message)
{
    if (!message.isEmpty())
        qe::ui::msgBox(message, qe::ui::Buttons::Ok, qe::ui::Icon::Information);
}

namespace {

// Keeps a grid's cursor on one cell against the move that follows the event which refused
// its text; the hold ends with that event.
class CellHold : public QObject {
public:
    explicit CellHold(qe::widgets::Grid &grid) : QObject(&grid)
    {
        connect(&grid, &qe::widgets::Grid::leaveCell, this,
                [this](int col, int row, int, int, bool &cancel) {
                    if (row == m_row && col == m_col) {
                        cancel = true;
                        m_row = m_col = 0;
                    }
                });
        // Tab out of a grid that is one Tab stop of its window is such a move too.
        grid.installEventFilter(this);
    }

    static CellHold &of(qe::widgets::Grid &grid)
    {
        for (QObject *child : grid.children())
            if (auto *hold = dynamic_cast<CellHold *>(child))
                return *hold;
        return *new CellHold(grid);
    }

    bool holds(int row, int col) const { return row > 0 && row == m_row && col == m_col; }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || m_row <= 0)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            return false;
        m_row = m_col = 0;
        return true;
    }

    void hold(int row, int col)
    {
        m_row = row;
        m_col = col;
        QTimer::singleShot(0, this, [this] { m_row = m_col = 0; });
    }

private:
    int m_row = 0;
    int m_col = 0;
};

} // namespace

void returnToCell(qe::widgets::Grid &grid, int row, int col)
{
    grid.setActiveCell(row, col);
    // A message box or picker that has just closed may leave no window active.
    if (!grid.window()->isActiveWindow())
        grid.window()->activateWindow();
    QWidget *focus = QApplication::focusWidget();
    if (focus != &grid && !grid.isAncestorOf(focus))
        grid.setFocus();
    // The editor of the cell opens when the cursor arrives; a cell it already held, whose
    // editor the refused entry is closing, takes typing as any viewed cell does. One that
    // cannot open yet (another cell's editor still open, a click on the cell with its editor
    // coming) opens once it can.
    focus = QApplication::focusWidget();
    if (focus == &grid || grid.isAncestorOf(focus))
        grid.editActiveCell();
}

void keepCell(qe::widgets::Grid &grid, int row, int col)
{
    CellHold::of(grid).hold(row, col);
    returnToCell(grid, row, col);
}

void refuseCell(qe::widgets::Grid &grid, int row, int col)
{
    grid.setText(row, col, {});
    keepCell(grid, row, col);
}

bool isHeld(const qe::widgets::Grid &grid, int row, int col)
{
    for (QObject *child : grid.children())
        if (auto *hold = dynamic_cast<CellHold *>(child))
            return hold->holds(row, col);
    return false;
}

} // namespace frame
